#pragma once
// Helpers of the input-window tests: a main window after start-up with
// recorders for every injection point (MainFormScene), the windows opened
// through the main window, controls found by their object names, and what a
// user does with them: typing into a field, leaving it, clicking.

#include "mainform_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestro::testing {

class InputDialogScene {
public:
    InputDialogScene()
    {
        scene_ = std::make_unique<MainFormScene>();
        form_ = scene_->form.get();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        Project().SetChanged(false);
    }

    TMainForm& Form() const { return *form_; }
    TProject& Project() const { return form_->Project(); }
    TProgramData& Data() const { return form_->Project().Data(); }
    MessageRecorder& Messages() const { return scene_->doubles.messages; }
    FileDialogRecorder& Files() const { return scene_->doubles.files; }
    QString Path(const QString& name) const { return scene_->Path(name); }

    // Opens (or brings forward) the window of the key; it loads the project.
    QWidget* Open(DialogKey key) const
    {
        QWidget* dialog = form_->ShowDialog(key);
        if (dialog)
            QTest::qWait(0);
        return dialog;
    }

    // Stores the active window as a command does before it acts.
    bool Commit() const { return form_->CommitActiveChild(); }

private:
    std::unique_ptr<MainFormScene> scene_;
    TMainForm* form_ = nullptr;
};

template <class T = QWidget> T* Control(QWidget* dialog, const char* name)
{
    T* control = dialog ? dialog->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!control)
        qWarning("no control %s", name);
    return control;
}

// A click where the button takes it: on the indicator of an option or a box
// (their text may end before the middle of a wide button), in the middle of
// a push button.
inline void Click(QAbstractButton* button)
{
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + QStringLiteral(" is not shown")));
    const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(8, button->height() / 2) : button->rect().center());
}

// Gives the field the focus, deletes what it shows and types the text (an
// operator typed over a numeric field's whole text would be appended to it).
inline void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Types into a numeric field and presses Enter, which runs its exit check
// (the value is then shown as the check leaves it).
inline void Enter(TDataEdit* field, const QString& text)
{
    Type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace kestro::testing
