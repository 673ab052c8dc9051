#pragma once
// TfrmWaterDepth: the "Computation Methods" window. Tab 1 chooses the method
// of the load-settlement analysis and the factors of its curves, tab 2 the
// methods computing pile capacity and the settings of single methods. The
// rules live in TComputationMethodsModel; the window shows its state and
// forwards the clicks.

#include "ComputationMethodsModel.h"
#include "InputDialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace kestro {

class TDataEdit;
class TMainForm;

class TfrmWaterDepth : public TInputDialog {
    Q_OBJECT

public:
    explicit TfrmWaterDepth(TMainForm& form);

    void Load() override;
    // Also runs the Pile Material window's loading when it is open (its
    // taper angle depends on FHWA).
    void Store() override;

private:
    QWidget* BuildLoadSettlementTab();
    QWidget* BuildCapacityTab();
    void Connect();
    // Shows the whole state of the model.
    void ShowState();
    // The enabling rules, the "LS" marks and the load-transfer method's box.
    void ShowWindows();
    // After a click: the rules, and the project counts as changed.
    void Clicked();

    TMainForm& form_;
    TComputationMethodsModel model_;
    QTabWidget* pages_ = nullptr;
    std::array<QRadioButton*, kMethodCount> loadTransfer_ {};
    std::array<QCheckBox*, kMethodCount> capacity_ {};
    std::array<QLabel*, kMethodCount> lsMarks_ {};
    QRadioButton* optHigh_ = nullptr;
    QRadioButton* optLow_ = nullptr;
    std::array<QRadioButton*, 3> criticalOptions_ {};
    QLabel* criticalNote_ = nullptr;
    TDataEdit* criticalDepth_ = nullptr;
    QRadioButton* optDrain_ = nullptr;
    QRadioButton* optUndrain_ = nullptr;
    QRadioButton* optCompression_ = nullptr;
    QRadioButton* optTension_ = nullptr;
    TDataEdit* reduct_ = nullptr;
    QLabel* reductNote_ = nullptr;
};

} // namespace kestro
