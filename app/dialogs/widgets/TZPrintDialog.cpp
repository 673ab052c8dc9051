/*
 * Builds the t-z print options window: a check box for printing internally generated curves, a
 * button that opens the depth table's editor, and Close. Load copies the project data into
 * TTZPrintModel and shows it, while a click on the check box writes the model at once and marks
 * the project changed. Store hands the model back to the project.
 */
#include "TZPrintDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kestro {

namespace {

// The client-area size in pixels passed to FixClientSize.
constexpr int kClientWidth = 319;
constexpr int kClientHeight = 163;

} // namespace

TDlgTZPrint::TDlgTZPrint(TMainForm& form) : TInputDialog(form.Project()), form_(form)
{
    setObjectName(QStringLiteral("DlgTZPrint"));
    setWindowTitle(QStringLiteral("Option of Printing t-z Curves"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(
        NewLabel(this, QStringLiteral("t-z Curves for Verification"), QStringLiteral("Caption")), 0, 0, 1, 2);
    print_ = NewCheck(this, QStringLiteral("ChkPrint"), QStringLiteral("&Print Internally-Generated"));
    editDepths_ = NewButton(this, QStringLiteral("EditDepths"), QStringLiteral("Edit Depths"));
    QPushButton* close = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Close"));
    layout->addWidget(print_, 1, 0);
    layout->addWidget(editDepths_, 1, 1);
    layout->setRowStretch(2, 1);
    layout->addWidget(close, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    // Each click updates the model, re-enables Edit Depths according to the model and marks the
    // project changed, without waiting for Store.
    connect(print_, &QCheckBox::clicked, this, [this](bool on) {
        model_.Print = on;
        editDepths_->setEnabled(model_.EditDepthsEnabled());
        Project().SetChanged(true);
    });
    // Opens the editor of the main form's TblTZDepth table.
    connect(editDepths_, &QPushButton::clicked, this, [this] { form_.Tables().TblTZDepth->ShowEditor(); });
    connect(close, &QPushButton::clicked, this, &TDlgTZPrint::RequestClose);
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TDlgTZPrint::Load()
{
    model_.Load(Project().Data());
    print_->setChecked(model_.Print);
    // Edit Depths is enabled from the model, so it matches the loaded print setting.
    editDepths_->setEnabled(model_.EditDepthsEnabled());
}

void TDlgTZPrint::Store() { model_.Store(Project()); }

} // namespace kestro
