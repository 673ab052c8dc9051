#pragma once
// The registry of the program's grid tables: every live table in creation
// order, the counter that gives new tables their Identifier, and how editing
// windows are made. Template references of table columns find their tables
// here, by Identifier or (the older stored form) by position in creation
// order.
//
// The program has one registry, TableRegistry(). Tables join it when they
// are created and leave it when they are destroyed. Tests reset it before
// each test, so that identifiers and positions never depend on which tests
// ran before.

#include <functional>
#include <vector>

namespace kestro {

class TGridTable;
class TTableWindow;

class TTableRegistry {
public:
    // Makes the editing window of a table; the window detaches itself from
    // the table when it closes.
    using WindowFactory = std::function<TTableWindow*(TGridTable&)>;

    const std::vector<TGridTable*>& Tables() const { return tables_; }
    TGridTable* FindByIdentifier(int identifier) const;
    // The table at a position in creation order; nullptr outside the list.
    TGridTable* AtPosition(int position) const;

    // Set by the program's window layer; without one no table shows a window.
    void SetWindowFactory(WindowFactory factory) { windowFactory_ = std::move(factory); }
    const WindowFactory& Windows() const { return windowFactory_; }

    // Back to the state at program start: no tables, the identifier counter
    // at 0, no window factory. Precondition: no table is alive (a live table
    // would no longer be found, and leaves the registry unnoticed).
    void Reset();

private:
    friend class TGridTable;
    // A new table: its Identifier, the next value of the counter that no
    // live table holds, so a template reference always finds one table.
    int Join(TGridTable* table);
    void Leave(const TGridTable* table);

    std::vector<TGridTable*> tables_;
    int counter_ = 0;
    WindowFactory windowFactory_;
};

// The program's registry.
TTableRegistry& TableRegistry();

} // namespace kestro
