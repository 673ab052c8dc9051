#pragma once
// TfrmNCsection: the "Noncircular Pile Properties" window: perimeter and tip
// area of a section that is not circular, and the lengths, beside a drawing
// of the pile (its lengths move the focus to their fields when clicked) and
// an example section with its formulas.

#include "InputDialog.h"
#include "PileSectionModels.h"

namespace kestro {

class TDataEdit;
class TMainForm;
class TNoncircularPileDrawing;

class TfrmNCsection : public TInputDialog {
    Q_OBJECT

public:
    explicit TfrmNCsection(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    TNoncircularSectionModel model_;
    TNoncircularPileDrawing* drawing_ = nullptr;
    TDataEdit* stickup_ = nullptr; // DataEdit1
    TDataEdit* perimeter_ = nullptr; // DataEdit3
    TDataEdit* tipArea_ = nullptr; // DataEdit4
    TDataEdit* total_ = nullptr; // DataEdit5
    TDataEdit* zeroFriction_ = nullptr; // DataEdit6
};

} // namespace kestro
