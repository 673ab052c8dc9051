/*
 * Builders shared by the input windows. They set object names, pair each numeric field with its
 * label, and group options. They tie user edits to the project-changed flag and fix the window
 * size.
 */
#include "InputWindowControls.h"

#include "Project.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kestro {

LabelledEdit NewDataEdit(QWidget* parent, const QString& name, const QString& caption, const QString& units)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name + QStringLiteral("Label"));
    auto* field = new TDataEdit(parent);
    field->setObjectName(name);
    field->SetCaption(caption);
    field->SetUnitsString(units);
    field->SetEditLabel(label);
    // Room for the label in both unit systems ("in" and "mm" differ).
    int width = 0;
    // The loop ends with English set; the field keeps that system until a caller sets the units.
    for (const UnitSystem system : {UnitSystem::SI, UnitSystem::English}) {
        field->SetUnits(system);
        width = std::max(width, label->sizeHint().width());
    }
    label->setMinimumWidth(width);
    return {field, label};
}

QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QRadioButton* NewRadio(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With auto-default off, pressing Enter in a field does not press the button.
    button->setAutoDefault(false);
    return button;
}

QButtonGroup* ExclusiveGroup(QWidget* owner, std::initializer_list<QAbstractButton*> options)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton* option : options)
        group->addButton(option);
    return group;
}

void ShowNumbers(UnitSystem units, std::initializer_list<std::pair<TDataEdit*, long double>> values)
{
    for (const auto& [field, value] : values) {
        field->SetUnits(units);
        field->SetNumber(value);
    }
}

void MarkChangedOnEdit(TDataEdit* field, TProject& project)
{
    // textEdited fires only for the user's typing, not for setText. The connection lives as long
    // as the field, so the project must outlive it.
    QObject::connect(field, &QLineEdit::textEdited, field, [&project] { project.SetChanged(true); });
}

void FixClientSize(QWidget* window, int width, int height)
{
    QSize size(width, height);
    if (QLayout* layout = window->layout()) {
        // Activating the layout first makes its minimum size current.
        layout->activate();
        // Each side takes the larger value; for example, 339 x 296 against a minimum of 360 x 280
        // gives 360 x 296.
        size = size.expandedTo(layout->minimumSize());
    }
    window->setFixedSize(size);
}

void KeepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // The widget keeps its space in the layout while hidden.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace kestro
