#include "InputDialog.h"

#include "DialogProtocol.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace kestro {

TInputDialog::TInputDialog(TProject& project, QWidget* parent) : QWidget(parent), project_(project) { }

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
    if (may)
        Store();
    return may;
}

void TInputDialog::CloseWithoutStoring()
{
    discard_ = true;
    RequestClose();
}

void TInputDialog::closeEvent(QCloseEvent* event)
{
    if (!closed_ && !discard_) {
        if (!FormMayClose(this)) {
            event->ignore(); // the field has shown its message and keeps the focus
            return;
        }
        Store();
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
