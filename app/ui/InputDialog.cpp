#include "InputDialog.h"

#include "DialogProtocol.h"
#include "EntryErrors.h"
#include "MessageLayer.h"
#include "ReturnFocus.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace kestro {

TInputDialog::TInputDialog(TProject& project, QWidget* parent) : QWidget(parent), project_(project) { }

void TInputDialog::ChildEntered()
{
    try {
        Load();
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    }
}

bool TInputDialog::StoreChecked()
{
    // The active field was checked; another one holding what it cannot read
    // (set by the program, never left by the user) refuses the store.
    try {
        Store();
        return true;
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        BringToFront(this);
        return false;
    }
}

bool TInputDialog::CommitEntries() { return FormMayAct(this) && StoreChecked(); }

void TInputDialog::RequestClose()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool TInputDialog::ChildLeaving(Leaving how)
{
    const bool may = how == Leaving::Switch ? FormMaySwitchAway(this) : FormMayDeactivate(this);
    return may && StoreChecked();
}

void TInputDialog::CloseWithoutStoring()
{
    discard_ = true;
    RequestClose();
}

void TInputDialog::closeEvent(QCloseEvent* event)
{
    if (!closed_ && !discard_) {
        if (!FormMayClose(this) || !StoreChecked()) {
            event->ignore(); // the field has shown its message and keeps the focus
            return;
        }
    }
    closed_ = true;
    event->accept();
    // Closed as a widget rather than through its frame: the frame goes too.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isHidden()) {
        QPointer<QMdiSubWindow> frame(sub);
        QTimer::singleShot(0, this, [frame] {
            if (frame && !frame->isHidden())
                frame->close();
        });
    }
}

} // namespace kestro
