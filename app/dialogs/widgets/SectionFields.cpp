/*
 * Adds one grid row for each SectionField after the rows the grid already holds, with the label in
 * column 0 and a fixed-width field in column 1. Each new field is handed back through its target
 * pointer and marks the project changed when edited. A field whose part is zero or more listens to
 * the drawing's partClicked signal and takes the focus when that part is clicked.
 */
#include "SectionFields.h"

#include "InputWindowControls.h"
#include "PileDrawing.h"

#include <QGridLayout>
#include <QLabel>

namespace kestro {

namespace {

constexpr int kFieldWidth = 100;

} // namespace

void AddSectionFields(QWidget* window, QGridLayout* grid, TPileDrawing* drawing, TProject& project,
                      std::initializer_list<SectionField> fields)
{
    int row = grid->rowCount();
    for (const SectionField& f : fields) {
        const LabelledEdit edit = NewDataEdit(window, QString::fromLatin1(f.name),
                                              QString::fromUtf8(f.caption), QString::fromUtf8(f.units));
        *f.target = edit.field;
        edit.field->setFixedWidth(kFieldWidth);
        grid->addWidget(edit.label, row, 0);
        grid->addWidget(edit.field, row, 1);
        ++row;
        MarkChangedOnEdit(edit.field, project);
        if (f.part < 0)
            continue;
        TDataEdit* field = edit.field;
        // The field is the connection's context, so the link ends when the field is destroyed.
        // Each field checks every click against its own part.
        QObject::connect(drawing, &TPileDrawing::partClicked, field, [field, part = f.part](int clicked) {
            if (clicked == part)
                field->setFocus(Qt::MouseFocusReason);
        });
    }
}

} // namespace kestro
