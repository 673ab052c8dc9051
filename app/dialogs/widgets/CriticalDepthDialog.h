#pragma once
// TDlgBlock: the "Critical Depths Used by US Army Method" window: the rule
// that fixes the critical depth of sand for USACE, with the depth itself for
// the user-specified rule.

#include "CriticalDepthModel.h"
#include "InputDialog.h"

#include <array>

class QRadioButton;

namespace kestro {

class TDataEdit;
class TMainForm;

class TDlgBlock : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgBlock(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    void ShowDepth();

    TCriticalDepthModel model_;
    std::array<QRadioButton*, 3> options_ {};
    TDataEdit* depth_ = nullptr; // DataEdit1
};

} // namespace kestro
