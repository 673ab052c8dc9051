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

void Activate(QWidget* form)
{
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
    QTimer::singleShot(0, field, [guarded] {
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

bool ReturningFocus() { return returning; }

} // namespace kestro
