#pragma once
// TfrmShaftpeneta: the "Circular Pile Properties" window: diameters and
// lengths of a circular pile and the plugging of an open-ended pipe, beside a
// drawing whose dimensions move the focus to their fields when clicked.

#include "InputDialog.h"
#include "PileSectionModels.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace kestro {

class TCircularPileDrawing;
class TDataEdit;
class TMainForm;

class TfrmShaftpeneta : public TInputDialog {
    Q_OBJECT

public:
    explicit TfrmShaftpeneta(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    TCircularSectionModel model_;
    TCircularPileDrawing* drawing_ = nullptr;
    TDataEdit* stickup_ = nullptr; // DataEdit1
    TDataEdit* outer_ = nullptr; // DataEdit8
    TDataEdit* inner_ = nullptr; // DataEdit9
    TDataEdit* total_ = nullptr; // DataEdit10
    TDataEdit* endLength_ = nullptr; // DataEdit11
    TDataEdit* endInner_ = nullptr; // DataEdit12
    TDataEdit* zeroFriction_ = nullptr; // DataEdit13
    QLabel* note_ = nullptr;
    QGroupBox* plugging_ = nullptr;
    std::array<QRadioButton*, 3> plugOptions_ {}; // by PlugCondition
};

} // namespace kestro
