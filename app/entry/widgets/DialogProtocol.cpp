/*
 * Decides whether a form may close, be deactivated, act on a button or switch to another child
 * window. Each check combines the pending return from ReturnFocus with the validity of the focused
 * numeric field. The close and act checks only answer. The deactivate and switch checks also queue
 * the form's return to the front when they refuse.
 */
#include "DialogProtocol.h"

#include "NumericField.h"
#include "ReturnFocus.h"

#include <QWidget>

namespace kestro {

TNumericField* ActiveNumericField(QWidget* form)
{
    if (!form)
        return nullptr;
    // The focus widget of a form is its active control even while another
    // window is active; an editable combo's inner line edit stands for it.
    for (QWidget* w = form->focusWidget(); w && w != form->parentWidget(); w = w->parentWidget()) {
        if (auto* field = dynamic_cast<TNumericField*>(w))
            return field;
        if (w == form)
            break;
    }
    return nullptr;
}

bool ReturningToRefusedEntry(QWidget* form)
{
    QWidget* field = PendingReturn();
    // False once the focus sits on the pending field: the return has landed and the form is free
    // again.
    return form && field && form->isAncestorOf(field) && form->focusWidget() != field;
}

bool FormMayClose(QWidget* form)
{
    if (ReturningToRefusedEntry(form))
        return false;
    TNumericField* field = ActiveNumericField(form);
    return !field || field->EntryIsValid();
}

bool FormMayDeactivate(QWidget* form)
{
    TNumericField* field = ActiveNumericField(form);
    if (!ReturningToRefusedEntry(form) && (!field || field->EntryIsValid()))
        return true;
    BringToFront(form);
    return false;
}

bool FormMayAct(QWidget* form)
{
    if (ReturningToRefusedEntry(form))
        return false;
    TNumericField* field = ActiveNumericField(form);
    return !field || field->EntryIsValidAsChecked();
}

bool FormMaySwitchAway(QWidget* form)
{
    TNumericField* field = ActiveNumericField(form);
    if (!ReturningToRefusedEntry(form) && (!field || field->EntryIsValidAsChecked()))
        return true;
    BringToFront(form);
    return false;
}

} // namespace kestro
