#include "ChildHost.h"

#include "ChildForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace kestro {

namespace {

QMdiSubWindow* SubWindowOf(QWidget* child)
{
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

TChildForm* FormOf(QWidget* child) { return dynamic_cast<TChildForm*>(child); }

// Open: not closed yet. A closed child window is hidden until it is deleted;
// a minimized one, or one of a main window not shown, is not hidden.
bool StillOpen(QWidget* child)
{
    if (!child)
        return false;
    QMdiSubWindow* sub = SubWindowOf(child);
    return sub ? !sub->isHidden() : !child->isHidden();
}

void CloseWithoutStoring(QWidget* child)
{
    if (TChildForm* form = FormOf(child)) {
        form->CloseWithoutStoring();
        return;
    }
    if (QMdiSubWindow* sub = SubWindowOf(child))
        sub->close();
    else
        child->close();
}

} // namespace

TChildHost::TChildHost(QMdiArea& area, QObject* parent) : QObject(parent), area_(area)
{
    connect(&area_, &QMdiArea::subWindowActivated, this, &TChildHost::SubWindowActivated);
}

QWidget* TChildHost::Find(const QString& key) const
{
    const QPointer<QWidget> child = children_.value(key);
    return StillOpen(child) ? child.data() : nullptr;
}

QWidget* TChildHost::Show(const QString& key, const Factory& factory)
{
    QWidget* child = Find(key);
    if (!child) {
        child = factory();
        if (!child)
            return nullptr;
        children_.insert(key, child);
        QMdiSubWindow* sub = area_.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
    }
    QMdiSubWindow* sub = SubWindowOf(child);
    if (sub->isMinimized())
        sub->showNormal();
    area_.setActiveSubWindow(sub);
    sub->raise();
    // The area reports the activation only while the main window is active.
    if (current_ != child && !returning_)
        SubWindowActivated(sub);
    return child;
}

void TChildHost::Close(const QString& key)
{
    if (QWidget* child = Find(key))
        CloseWithoutStoring(child);
}

void TChildHost::CloseWithPrefix(const QString& prefix)
{
    for (auto it = children_.cbegin(); it != children_.cend(); ++it)
        if (it.key().startsWith(prefix) && StillOpen(it.value()))
            CloseWithoutStoring(it.value());
}

void TChildHost::CloseAll()
{
    for (QMdiSubWindow* sub : area_.subWindowList()) {
        if (QWidget* child = sub->widget())
            CloseWithoutStoring(child);
        else
            sub->close();
    }
    current_ = nullptr;
    returning_ = nullptr;
}

bool TChildHost::CommitActive()
{
    if (!StillOpen(current_))
        return true;
    TChildForm* form = FormOf(current_);
    return !form || form->ChildLeaving(TChildForm::Leaving::Command);
}

void TChildHost::ReloadChildren()
{
    for (QMdiSubWindow* sub : area_.subWindowList())
        if (TChildForm* form = FormOf(sub->widget()); form && StillOpen(sub->widget()))
            form->ChildEntered();
}

void TChildHost::SubWindowActivated(QMdiSubWindow* sub)
{
    // nullptr: no child is active because another window (a message box,
    // another program) took the focus, or the last child closed. Neither
    // is a switch: the child the user was in stays current.
    if (!sub || !sub->widget())
        return;
    QWidget* entered = sub->widget();
    if (entered == returning_) {
        returning_ = nullptr; // back after refusing: keeps what it shows
        current_ = entered;
        return;
    }
    if (entered == current_)
        return; // the focus came back from elsewhere: nothing to reload
    // A child that closed has stored already.
    if (StillOpen(current_)) {
        TChildForm* left = FormOf(current_);
        if (left && !left->ChildLeaving(TChildForm::Leaving::Switch)) {
            // It comes to the front again; the child entered is not loaded,
            // and its own state does not pull it forward in turn.
            returning_ = current_;
            return;
        }
    }
    Enter(entered);
}

void TChildHost::Enter(QWidget* child)
{
    current_ = child;
    if (TChildForm* form = FormOf(child))
        form->ChildEntered();
}

} // namespace kestro
