#include "EditedFields.h"

#include "DataEdit.h"
#include "DialogProtocol.h"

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

void TEditedFields::Clear()
{
    shown_.clear();
    lastLeft_ = nullptr;
}

bool TEditedFields::NoRefusedEntry(QWidget* form) const
{
    if (TNumericField* active = ActiveNumericField(form); active && !active->EntryIsValidAsChecked())
        return false;
    return !lastLeft_ || lastLeft_->EntryIsValidAsChecked();
}

} // namespace kestro
