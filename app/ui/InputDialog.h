#pragma once
// TInputDialog: the base of every input dialog, a child window of the main
// window that edits part of the project. It follows the dialog protocol of
// the numeric fields:
//  - Load shows the project's values; it runs when the dialog is entered
//    (first shown, switched to) and after a unit switch;
//  - Store writes the values into the project; it runs when the dialog is
//    left for another child, before a command acts, and on closing;
//  - while the active numeric field holds an invalid entry the dialog is not
//    left and does not close: the field keeps the focus, its message is
//    shown once, and nothing is stored.
//
// A dialog derives, builds its controls in its constructor and implements
// Load and Store; its close button calls RequestClose. Store marks the
// project changed only when a value changes (Assign does both):
//
//   class TdlgTitle : public TInputDialog {
//   public:
//       explicit TdlgTitle(TMainForm& form) : TInputDialog(form.Project()) { ... }
//       void Load() override { edtTitle_->setText(Project().Data().Title); }
//       void Store() override { Assign(Project().Data().Title, edtTitle_->text()); }
//   };

#include "ChildForm.h"
#include "Project.h"

#include <QWidget>

namespace kestro {

class TInputDialog : public QWidget, public TChildForm {
    Q_OBJECT

public:
    explicit TInputDialog(TProject& project, QWidget* parent = nullptr);

    TProject& Project() const { return project_; }

    virtual void Load() = 0;
    virtual void Store() = 0;

    // Closes the dialog's child window, following the close protocol (a
    // close button calls this; closing the widget alone would leave an empty
    // frame behind).
    void RequestClose();

    // TChildForm
    void ChildEntered() override;
    bool ChildLeaving(Leaving how) override;
    void CloseWithoutStoring() override;

protected:
    // Before an action of one of the dialog's buttons (a reading, a layer
    // added): the active field's entry is checked (its message shown once,
    // also when the click took the focus from it) and what the dialog shows
    // is stored. False: the action must not go on.
    bool CommitEntries();

    // Writes a value into the project, marking it changed when it differs.
    template <class T, class U> void Assign(T& target, const U& value)
    {
        if (target == value)
            return;
        target = value;
        project_.SetChanged(true);
    }

    void closeEvent(QCloseEvent* event) override;

private:
    bool StoreChecked();

    TProject& project_;
    bool discard_ = false; // closing without storing
    bool closed_ = false;
};

} // namespace kestro
