#pragma once
// TdlgTitle: the "Project Title" window: a one-line project description of at
// most 80 characters, the designer and the job number.

#include "InputDialog.h"
#include "TitleModel.h"

class QLineEdit;

namespace kestro {

class TMainForm;

class TdlgTitle : public TInputDialog {
    Q_OBJECT

public:
    explicit TdlgTitle(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    TTitleModel model_;
    QLineEdit* title_ = nullptr; // TitleMemo
    QLineEdit* designer_ = nullptr; // DataEdit1
    QLineEdit* jobNumber_ = nullptr; // DataEdit2
};

} // namespace kestro
