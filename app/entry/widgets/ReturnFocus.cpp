/*
 * Queues focus and activation moves on a zero-delay timer, so they run after the current message
 * and focus change finish. Two file-level values carry the state: the field whose return is still
 * queued, and a flag that is set only while a queued move runs.
 */
#include "ReturnFocus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace kestro {

namespace {

bool returning = false;
QPointer<QWidget> pending; // ReturnFocus queued for this field

void Activate(QWidget* form)
{
    // Makes the nearest enclosing child window active in its area before the top-level window is
    // raised.
    for (QWidget* w = form; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
            break;
        }
    }
    form->window()->raise();
    form->window()->activateWindow();
}

} // namespace

void ReturnFocus(QWidget* field)
{
    if (!field->isVisible())
        return;
    QPointer<QWidget> guarded(field);
    // A later call replaces the pending field; the timer clears it only while it still names this
    // field.
    pending = field;
    QTimer::singleShot(0, field, [guarded] {
        if (pending == guarded)
            pending = nullptr;
        if (!guarded || !guarded->isVisible())
            return;
        const QScopedValueRollback<bool> back(returning, true);
        Activate(guarded);
        guarded->setFocus(Qt::OtherFocusReason);
    });
}

void BringToFront(QWidget* form)
{
    QPointer<QWidget> guarded(form);
    QTimer::singleShot(0, form, [guarded] {
        if (!guarded)
            return;
        const QScopedValueRollback<bool> back(returning, true);
        guarded->show();
        Activate(guarded);
    });
}

QWidget* PendingReturn() { return pending; }

bool ReturningFocus() { return returning; }

} // namespace kestro
