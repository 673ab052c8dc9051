#pragma once
// TDlgTZPrint: the "Option of Printing t-z Curves" window: whether the report
// prints internally generated t-z curves at chosen depths, and the editing
// window of those depths (TblTZDepth).

#include "InputDialog.h"
#include "TZPrintModel.h"

class QCheckBox;
class QPushButton;

namespace kestro {

class TMainForm;

class TDlgTZPrint : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgTZPrint(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    TMainForm& form_;
    TTZPrintModel model_;
    QCheckBox* print_ = nullptr; // ChkPrint
    QPushButton* editDepths_ = nullptr;
};

} // namespace kestro
