#pragma once
// TDlgOptions: the "Control Options" window: the computation increment, the
// print interval and the user's text editor (empty: the desktop's default
// application opens text files).

#include "ControlOptionsModel.h"
#include "InputDialog.h"

class QLineEdit;

namespace kestro {

class TDataEdit;
class TMainForm;

class TDlgOptions : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgOptions(TMainForm& form);

    void Load() override;
    // The text editor becomes the main window's "Word Processor" setting.
    void Store() override;

private:
    void BrowseClick();

    TMainForm& form_;
    TControlOptionsModel model_;
    TDataEdit* increment_ = nullptr; // DataEdit3
    TDataEdit* printEvery_ = nullptr; // DataEdit2
    QLineEdit* editor_ = nullptr; // EdtWord
};

} // namespace kestro
