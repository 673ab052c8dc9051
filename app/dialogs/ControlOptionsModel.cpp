/*
 * Carries the increment length, print interval and text editor between the project and the window,
 * correcting a too-small increment both on loading and on storing.
 */
#include "ControlOptionsModel.h"

#include "FloatFormat.h"
#include "Project.h"
#include "StoreField.h"

namespace kestro {

namespace {

// Below this an increment counts as none.
constexpr long double kSmallestIncrement = 1e-6L;

} // namespace

long double TControlOptionsModel::UsableIncrement(long double length)
{
    // Covers negatives too: -2 or 5E-7 becomes 1, while 0.5 stays.
    return length < kSmallestIncrement ? 1.0L : length;
}

void TControlOptionsModel::Load(const TProgramData& data, const QString& textEditor)
{
    IncrementLength = UsableIncrement(data.IncrementLength);
    PrintEvery = data.PrintEvery;
    TextEditor = textEditor;
}

void TControlOptionsModel::Store(TProject& project)
{
    TProgramData& d = project.Data();
    IncrementLength = UsableIncrement(IncrementLength);
    StoreField(project, d.IncrementLength, IncrementLength);
    StoreField(project, d.PrintEvery, static_cast<int>(RoundHalfEven(PrintEvery)));
}

} // namespace kestro
