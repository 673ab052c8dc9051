#pragma once
// What the tests of the soil dialogs do as a user: type into a field by its
// object name, leave it, click, and pick a soil type, on windows shown
// offscreen.

#include "DataEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace kestro::soil_testing {

// Lets queued returns of the focus and deferred deletions run (no time
// passes: only posted events).
inline void Settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The live widget of that name (rebuilt rows leave their old controls to a
// deferred deletion first).
template <class W> W* Child(QWidget* root, const QString& name)
{
    Settle();
    W* widget = root->findChild<W*>(name);
    if (!widget)
        qWarning("no widget named %s", qPrintable(name));
    return widget;
}

// Clicks into a field and waits until it has the focus.
inline TDataEdit* Enter(QWidget* root, const QString& name)
{
    auto* field = Child<TDataEdit>(root, name);
    if (!field)
        return nullptr;
    QTest::mouseClick(field, Qt::LeftButton);
    return QTest::qWaitFor([&] { return field->hasFocus(); }) ? field : nullptr;
}

// Types into a field as a user does: clicks into it, deletes what it shows
// (an operator typed over the whole text would be appended to it) and
// types. The field is not left.
inline bool Type(QWidget* root, const QString& name, const QString& text)
{
    TDataEdit* field = Enter(root, name);
    if (!field)
        return false;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    return field->text() == text;
}

// Leaves the field the user is in by pressing Tab.
inline void LeaveField(QWidget* root)
{
    if (QWidget* focus = root->focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab);
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Picks an item of a drop-down list: opens the list (F4, since a click
// released at once on the list that a press opened is ignored as part of
// that press) and clicks the item.
inline bool Pick(QComboBox* combo, const QString& item)
{
    const int target = combo->findText(item);
    if (target < 0)
        return false;
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([&] { return list->isVisible(); }))
        return false;
    const QRect cell = list->visualRect(list->model()->index(target, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    if (!QTest::qWaitFor([&] { return !list->isVisible(); }))
        return false;
    // The offscreen platform leaves the window inactive when the list closes.
    combo->window()->activateWindow();
    return QTest::qWaitForWindowActive(combo->window()) && combo->currentIndex() == target;
}

} // namespace kestro::soil_testing
