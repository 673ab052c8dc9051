#include "StickupField.h"

#include "DataEdit.h"
#include "EntryErrors.h"
#include "MessageLayer.h"
#include "PileSectionModels.h"
#include "ReturnFocus.h"

#include <QApplication>

namespace kestro {

void CheckStickupWhenLeft(QWidget* form, TDataEdit* field)
{
    QObject::connect(field, &TDataEdit::exited, field, [form, field] {
        long double stickup = 0.0L;
        try {
            stickup = field->Number();
        } catch (const EEntryError&) {
            return; // the field's own check reports the entry
        }
        const std::optional<QString> message = StickupMessage(stickup);
        if (!message)
            return;
        // Back to the field unless the user is going to another window
        // (seen before the message takes the focus).
        QWidget* next = QApplication::focusWidget();
        const bool staying = !next || form->isAncestorOf(next);
        ShowInformation(*message);
        field->SetNumber(0.0L);
        if (staying)
            ReturnFocus(field);
    });
}

} // namespace kestro
