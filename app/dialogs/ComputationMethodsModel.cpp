/*
 * Carries the computation-method choices between the project and the window. Load reads the
 * project's fields and clamps codes that are out of range. The click operations edit Selection but
 * always keep the load-transfer method's capacity flag set. Store writes every field back and may
 * first ask whether silt layers become sand. keptSiltWith_ carries a declined selection from one
 * Store to the next, so the same question is not asked twice.
 */
#include "ComputationMethodsModel.h"

#include "MessageLayer.h"
#include "Project.h"
#include "ProjectTableNotes.h"
#include "SiltLayers.h"
#include "StoreField.h"

#include <algorithm>

namespace kestro {

const QString kSiltToSandQuestion = QStringLiteral(
    "Silt layers are analysed only when USACE is the one method selected for pile capacity.\r"
    "With the methods selected, every silt layer becomes a sand layer: its unit weights, friction "
    "angles, blow counts and Ko are kept, its other values are lost.\r\r"
    "Turn the silt layers into sand layers?");

bool MethodSelection::KeepsSilt() const
{
    // True only when USACE computes and no other method does: with USACE and any second method
    // checked, that method's flag differs from code == kUsace and the loop returns false.
    for (int code = 1; code <= kMethodCount; ++code)
        if (Computes(code) != (code == kUsace))
            return false;
    return true;
}

MethodSelection SelectionOf(const TProgramData& data)
{
    MethodSelection s;
    // A code outside 1..kMethodCount, such as 0, is brought to the nearer end, so the SetComputes
    // call below stays inside Capacity.
    s.LoadTransfer = std::clamp(data.LoadTransferMethod, 1, kMethodCount);
    for (int code = 1; code <= kMethodCount; ++code)
        s.SetComputes(code, data.CapacityMethod(code) == 1);
    // The load-settlement method always computes capacity.
    s.SetComputes(s.LoadTransfer, true);
    return s;
}

void TComputationMethodsModel::Load(const TProgramData& data)
{
    Selection = SelectionOf(data);
    Reduced = data.ReducedResistance == 1;
    CriticalDepthOption = std::clamp(data.CriticalDepthOption, 0, 2);
    CriticalDepth = data.CriticalDepth;
    Drained = data.ClayCondition == 1;
    Tension = data.LoadDirection == 1;
    TensionFactor = data.TensionFactor;
}

void TComputationMethodsModel::ChooseLoadTransfer(int code)
{
    Selection.LoadTransfer = code;
    Selection.SetComputes(code, true);
}

void TComputationMethodsModel::SetComputes(int code, bool on)
{
    Selection.SetComputes(code, on || code == Selection.LoadTransfer);
}

void TComputationMethodsModel::SelectAll() { Selection.Capacity.fill(true); }

void TComputationMethodsModel::ClearSelections()
{
    Selection.Capacity.fill(false);
    Selection.SetComputes(Selection.LoadTransfer, true);
}

TComputationMethodsModel::StoreOutcome TComputationMethodsModel::Store(TProject& project)
{
    TProgramData& d = project.Data();
    ProjectTables& tables = project.Tables();

    // Decided first: keeping the silt restores the former selection, which
    // the rest of the store then writes.
    StoreOutcome outcome = StoreOutcome::Stored;
    bool turnSilt = false;
    // Asked only when three things hold: the selection leaves silt unanalysed, the user has not
    // already kept silt with this exact selection, and the soil table holds silt layers.
    if (!Selection.KeepsSilt() && keptSiltWith_ != Selection && HasSiltLayers(*tables.D)) {
        if (ConfirmYesNo(kSiltToSandQuestion) == MessageAnswer::Yes) {
            turnSilt = true;
        } else {
            // The project's fields are still unwritten here, so SelectionOf returns the selection
            // the project held; remembering it stops a later Store of that same selection from
            // asking again.
            Selection = SelectionOf(d);
            keptSiltWith_ = Selection;
            outcome = StoreOutcome::SelectionRestored;
        }
    }

    StoreField(project, d.LoadTransferMethod, Selection.LoadTransfer);
    // Only FHWA uses the taper; the pile window keeps the same rule.
    if (!Selection.Computes(kFhwa))
        StoreField(project, d.TaperAngle, 0.0L);
    ApplyColumnVisibility(tables, Selection.LoadTransfer);
    for (int code = 1; code <= kMethodCount; ++code)
        StoreField(project, d.CapacityMethod(code), Selection.Computes(code) ? 1 : 0);
    StoreField(project, d.LoadDirection, Tension ? 1 : 0);
    StoreField(project, d.TensionFactor, Tension ? TensionFactor : 1.0L);
    StoreField(project, d.ClayCondition, Drained ? 1 : 0);
    StoreField(project, d.ReducedResistance, Reduced ? 1 : 0);
    StoreField(project, d.CriticalDepthOption, CriticalDepthOption);
    StoreField(project, d.CriticalDepth, CriticalDepth);
    // Runs after all fields are written; the project is marked changed only when at least one
    // layer was converted.
    if (turnSilt && ConvertSiltLayersToSand(*tables.D) > 0)
        project.SetChanged(true);
    return outcome;
}

} // namespace kestro
