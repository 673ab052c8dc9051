#pragma once
// The numeric fields of the two section windows, one row each beside the
// pile drawing: label, field, and the drawing's part whose click moves the
// focus to the field. Every edit marks the project changed.

#include <QString>
#include <initializer_list>

class QGridLayout;
class QWidget;

namespace kestro {

class TDataEdit;
class TPileDrawing;
class TProject;

struct SectionField {
    TDataEdit** target; // receives the field
    const char* name;
    const char* caption; // UTF-8
    const char* units; // UTF-8 unit codes
    int part; // the drawing's part, or -1 for none
};

void AddSectionFields(QWidget* window, QGridLayout* grid, TPileDrawing* drawing, TProject& project,
                      std::initializer_list<SectionField> fields);

} // namespace kestro
