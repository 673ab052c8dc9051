#pragma once
// The "Computation Methods" window without a screen: the method whose unit
// load transfers shape the load-settlement analysis, the methods computing
// pile capacity, and the settings of single methods (USACE critical depth,
// ICP/MTD clay condition, API RP 2A tension factor, reduced or unfactored
// resistances for the t-z and Q-w curves).
//
// The view shows the state below, forwards each click to the matching
// operation and enables its controls by the rules; Load fills the state from
// the project, Store writes it back.

#include "ProgramData.h"

#include <QString>
#include <array>
#include <optional>

namespace kestro {

class TProject;

// The methods chosen: the load-transfer method and the capacity flags.
struct MethodSelection {
    int LoadTransfer = kApi;
    std::array<bool, kMethodCount> Capacity {}; // by method code - 1

    bool Computes(int code) const { return Capacity.at(static_cast<std::size_t>(code - 1)); }
    void SetComputes(int code, bool on) { Capacity.at(static_cast<std::size_t>(code - 1)) = on; }
    // Silt layers are analysed only with USACE as the one capacity method.
    bool KeepsSilt() const;
    bool operator==(const MethodSelection&) const = default;
};

// The question asked before silt layers are turned into sand.
extern const QString kSiltToSandQuestion;

class TComputationMethodsModel {
public:
    MethodSelection Selection;
    bool Reduced = false; // "Use Reduced Unit Side Friction and Unit Tip Resistance"
    int CriticalDepthOption = 0; // 0 original recommendations, 1 at 3,500 psf, 2 user-specified
    long double CriticalDepth = 0.0L; // ft or m
    bool Drained = false; // clay condition for ICP/MTD
    bool Tension = false;
    long double TensionFactor = 1.0L; // API RP 2A, tension only

    void Load(const TProgramData& data);

    // A load-transfer method chosen: its capacity box is checked too.
    void ChooseLoadTransfer(int code);
    // A capacity box clicked; the box of the load-transfer method stays
    // checked (that method always computes capacity).
    void SetComputes(int code, bool on);
    void SelectAll();
    // Unchecks every capacity box but the load-transfer method's.
    void ClearSelections();

    // Enabling rules.
    bool ShowsLoadSettlementMark(int code) const { return code == Selection.LoadTransfer; }
    bool CriticalDepthOptionsEnabled() const { return Selection.Computes(kUsace); }
    bool CriticalDepthEnabled() const { return CriticalDepthOptionsEnabled() && CriticalDepthOption == 2; }
    bool ClayConditionEnabled() const { return Selection.Computes(kIcpMtd); }
    bool TensionFactorEnabled() const { return Tension && Selection.Computes(kApi); }

    enum class StoreOutcome {
        Stored,
        // The user kept the silt layers: the project's former selection was
        // stored and is now the model's (the view shows it again).
        SelectionRestored,
    };

    // Writes the state into the project:
    //  - the load-transfer method; the taper angle becomes 0 when FHWA does
    //    not compute capacity (only FHWA uses it);
    //  - the user-specified columns of the layer tables are shown exactly for
    //    the user-specified load-transfer method (open windows laid out again);
    //  - the capacity flags, the load direction with the tension factor (1
    //    under compression), the clay condition, the resistances, the
    //    critical-depth rule;
    //  - silt layers with a selection other than USACE alone: the user is
    //    asked (kSiltToSandQuestion) before they are turned into sand. Yes
    //    turns them; No keeps them and restores the selection the project
    //    held. A selection the user has kept silt with is not asked about
    //    again.
    StoreOutcome Store(TProject& project);

private:
    std::optional<MethodSelection> keptSiltWith_;
};

// The project's selection.
MethodSelection SelectionOf(const TProgramData& data);

} // namespace kestro
