#pragma once
// Small builders the input windows share: controls created with their object
// names (tests find them by these), numeric fields with their companion
// labels, exclusive groups of options, and the project-changed flag set by
// the user's edits.

#include "DataEdit.h"

#include <QString>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kestro {

class TProject;

// A numeric field with its label; the label is named after the field with
// "Label" appended and shows the caption with the units in the project's
// system.
struct LabelledEdit {
    TDataEdit* field;
    QLabel* label;
};
LabelledEdit NewDataEdit(QWidget* parent, const QString& name, const QString& caption,
                         const QString& units = {});

QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name = {});
QRadioButton* NewRadio(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption);

// The options become one exclusive group (whatever their parents).
QButtonGroup* ExclusiveGroup(QWidget* owner, std::initializer_list<QAbstractButton*> options);

// Shows the values in the fields, with units of the project's system.
void ShowNumbers(UnitSystem units, std::initializer_list<std::pair<TDataEdit*, long double>> values);

// Every edit the user makes in the field sets the project-changed flag
// (values the window shows itself do not).
void MarkChangedOnEdit(TDataEdit* field, TProject& project);

// The window keeps one size (a fixed border): the client area given, or more
// where the controls need more room in the font in use. Call once the
// controls are laid out.
void FixClientSize(QWidget* window, int width, int height);

// A field that keeps its place in the layout while hidden.
void KeepPlaceWhenHidden(QWidget* widget);

} // namespace kestro
