#pragma once
// TChildHost: the main window's child windows (input dialogs, graph windows,
// the soil-pile profile). A child is created on first use, brought to the
// front afterwards and forgotten when it closes; its key says which it is.
//
// The host also carries the protocol of the children that edit the project
// (TChildForm: input dialogs, table editing windows):
//  - switching from one child to another stores the child left and loads
//    the child entered; a child that refuses (an invalid entry) comes back
//    to the front, stores nothing, and the child entered is not loaded;
//  - before a command acts, CommitActive stores the active child;
//  - another program or a message box taking the focus is not a switch: when
//    the focus comes back nothing is reloaded (what is typed stays).
//
//   QWidget* w = host.Show("Dialog:Title", [&] { return new TdlgTitle(form); });
//   if (!host.CommitActive()) return; // the active child refused

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kestro {

class TChildHost : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<QWidget*()>;

    explicit TChildHost(QMdiArea& area, QObject* parent = nullptr);

    // The child of this key: made by the factory on first use and shown as a
    // child window, otherwise brought to the front. nullptr when the factory
    // makes none.
    QWidget* Show(const QString& key, const Factory& factory);
    // The open child of this key, or nullptr.
    QWidget* Find(const QString& key) const;
    bool IsOpen(const QString& key) const { return Find(key) != nullptr; }
    // Closes the child of this key without storing (it was stored when left).
    void Close(const QString& key);
    // Closes the open children whose key starts with the prefix.
    void CloseWithPrefix(const QString& prefix);
    // Closes every child window, also those the host did not make (table
    // editing windows), without storing: the project they show is being
    // replaced, and whatever was typed was stored when it was left or by the
    // command's commit.
    void CloseAll();

    // Before a command: the active child stores what it shows. False when it
    // refuses (its message shown, it is in front again): the command must not act.
    bool CommitActive();
    // Every open child that edits the project shows it afresh (after a unit switch).
    void ReloadChildren();

    // The child the user is in (the last one entered), or nullptr.
    QWidget* ActiveChild() const { return current_; }

private:
    void SubWindowActivated(QMdiSubWindow* sub);
    void Enter(QWidget* child);

    QMdiArea& area_;
    QHash<QString, QPointer<QWidget>> children_;
    QPointer<QWidget> current_; // the child entered last
    QPointer<QWidget> returning_; // a child that refused to be left, on its way back
};

} // namespace kestro
