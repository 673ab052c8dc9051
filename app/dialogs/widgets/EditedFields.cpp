/*
 * Keeps, for each field, the text it was last given or written back; a field never given any text
 * counts as edited.
 */
#include "EditedFields.h"

#include "DataEdit.h"

namespace kestro {

void TEditedFields::Show(TDataEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
    shown_.insert(field, text);
}

bool TEditedFields::Edited(TDataEdit* field) const
{
    const auto it = shown_.constFind(field);
    return it == shown_.constEnd() || *it != field->text();
}

void TEditedFields::Written(TDataEdit* field) { shown_.insert(field, field->text()); }

} // namespace kestro
