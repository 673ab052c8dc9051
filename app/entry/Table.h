#pragma once
// TGridTable: a table of typed columns that holds tabular project input and
// can show itself in an editing window. A table column can hold a whole
// sub-table per row, cloned from a template table chosen by the row's value
// in the first (enumerated) column: that is how each soil layer carries the
// data table of its soil type.
//
// Every table joins the table registry (TableRegistry.h) in creation order;
// template references find their tables there by Identifier (or by
// position). The editing window itself belongs to the window layer: the
// table asks the registry's window factory for one.

#include "ColumnTypes.h"
#include "TableRegistry.h"
#include "UnitSystem.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kestro {

// The editing window of a table, as the table sees it.
class TTableWindow {
public:
    virtual ~TTableWindow() = default;
    virtual void ShowWindow(bool modal) = 0;
    virtual bool IsModal() const = 0;
    virtual void Retitle() = 0; // the table's number path changed
    virtual void RefreshCells() = 0; // lay the grid out afresh from the table
    virtual void CloseWindow() = 0; // close and free; the window detaches itself
};

// Settings of a table that only its editing window reads (the help picture,
// the widget the window is embedded in). The table keeps them, so they live
// and die with it, without knowing what they are.
class TTableWindowSettings {
public:
    virtual ~TTableWindowSettings() = default;
};

class TGridTable : public TRowObject {
public:
    // owner: the table whose table column holds this one (its unit system is taken).
    explicit TGridTable(TGridTable* owner = nullptr);
    ~TGridTable() override;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // Properties.
    QString Comments;
    QString Caption;
    QString TopLeft;
    bool HardwiredButton = false;
    // Owned for the editing window (TableFormSettings.h); not cloned for rows.
    std::unique_ptr<TTableWindowSettings> WindowSettings;

    int Identifier() const { return identifier_; }
    // A negative value is ignored; a value another table has is swapped with it.
    void SetIdentifier(int identifier);
    int MinRows() const { return minRows_; }
    void SetMinRows(int rows); // below 1 raises "Value must be greater than 0" (1 while loading)
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int rows) { maxRows_ = std::max(rows, 0); } // 0: no limit
    int RowGroup() const { return rowGroup_; }
    void SetRowGroup(int rows) { rowGroup_ = std::max(rows, 1); }
    // A table that may never have fewer than MinRows rows: a smaller row
    // count refills it with fresh rows up to MinRows.
    bool KeepsMinRows = false;
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    // Rows and columns.
    int RowCount() const { return rowCount_; }
    // Deletes rows from the end or appends row groups until there are at
    // least n rows (negative n is 0; never more than MaxRows when set).
    void SetRowCount(int n);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn& Columns(int i) const;
    int IndexOf(const TColumn* column) const;
    // Adds a column sized to the table's rows; returns it.
    TColumn& AddColumn(std::unique_ptr<TColumn> column);
    template <class C> C& Add() { return static_cast<C&>(AddColumn(std::make_unique<C>(this))); }
    void ClearColumns();
    TData Cell(int column, int row) const;

    int VisibleColumnCount() const;
    TColumn& VisibleColumn(int i) const; // beyond the count raises "Index out of bounds"

    // Row groups, as the editing window's buttons use them.
    void AddRowGroup(); // RowGroup rows at the end
    void InsertRowGroup(int row); // RowGroup rows at the start of row's group
    void DeleteRowGroup(int row); // the whole group of row
    void InsertRows(int at, int count);
    void DeleteRow(int row);

    // The row number under which this is a sub-table (0 for a top-level
    // table) and the numbers of the owning tables and this one.
    int RowNumber() const { return rowNumber_; }
    void SetRowNumber(int number);
    QString NumberPath() const;
    QString WindowTitle() const; // Caption + " " + NumberPath()
    TGridTable* Owner() const { return owner_; }

    // Unit system of the values; a sub-table takes its owner's at creation.
    UnitSystem TableUnits() const { return units_; }
    // Converts every value to the new system.
    void SetTableUnits(UnitSystem system);

    bool Changed() const;
    void SetChanged(bool changed);

    // Change handling of a cell: a new first-column value re-types the row's
    // sub-tables, then OnCellChanged runs.
    void CellChanged(int column, int row);

    // Template lists brought to their proper length (after columns are read).
    void NormalizeTemplates();

    // The editing window.
    void ShowEditor();
    void ShowEditorModal();
    void RefreshEditor();
    void CloseEditors(); // this table's window and those of its sub-tables
    TTableWindow* Editor() const { return editor_; }
    bool EditorOpen() const { return editor_ != nullptr; }
    void DetachEditor(TTableWindow* window);

    // A copy for a row of a table column: caption, comments, top-left text,
    // row limits and a clone of every column, sized to MinRows.
    std::unique_ptr<TGridTable> CloneForRow(TGridTable* owner, int rowNumber) const;

    // Events for row objects that are not sub-tables, and the change callback.
    std::function<void(TGridTable&)> OnResize;
    std::function<void(TGridTable&, int column, int row)> OnButtonClick;
    std::function<QString(TGridTable&, int column, int row)> OnGetButtonCaption;
    std::function<bool(TGridTable&, int column, int row)> OnGetChanged;
    std::function<void(TGridTable&, int column, int row)> OnResetChanged;
    std::function<void(TGridTable&, int column, int row)> OnHide;
    std::function<std::unique_ptr<TRowObject>(TGridTable&, int column, int row)> OnInitRow;
    std::function<void(TGridTable&, int column, int row)> OnSetRow;
    std::function<void(TGridTable&, int column, int row, UnitSystem system)> OnSetUnits;
    std::function<void(int column, int row)> OnCellChanged;

private:
    void ShowEditorWindow(bool modal);
    void CheckDepthPairs() const;
    void KeepDepthPairsAfterInsert(int at, int count);

    std::vector<std::unique_ptr<TColumn>> columns_;
    TGridTable* owner_;
    int identifier_;
    int minRows_ = 1;
    int maxRows_ = 0;
    int rowGroup_ = 1;
    int rowCount_ = 0;
    int rowNumber_ = 0;
    UnitSystem units_ = UnitSystem::English;
    bool changed_ = false;
    bool loading_ = false;
    TTableWindow* editor_ = nullptr;
};

} // namespace kestro
