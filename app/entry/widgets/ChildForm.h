#pragma once
// What the main window's child-window host asks of a child window that
// edits the project (an input dialog, a table's editing window). Only a
// switch between children, a close or a command counts as leaving a child:
// another program or a message box taking the focus does not.

namespace kestro {

class TChildForm {
public:
    enum class Leaving {
        Switch, // the user went to another child; a field left for it has run its own check
        Command // a menu or tool-bar command is about to act
    };

    virtual ~TChildForm() = default;

    // The child is entered (first shown or switched to): it shows the project.
    virtual void ChildEntered() { }
    // The child is left: it stores what it shows into the project. False
    // refuses (an invalid entry): nothing is stored, the child comes to the
    // front again with the focus on the entry, and its message has been shown
    // once.
    virtual bool ChildLeaving(Leaving how) = 0;
    // The project the child shows is being replaced: close without storing.
    virtual void CloseWithoutStoring() = 0;
};

} // namespace kestro
