/*
 * Maps the grid of a table's editing window onto the table. Grid rows below the heading rows are
 * data rows; grid column 0 shows row-group numbers, and each further grid column is a visible
 * table column. Row buttons go to the table's row-group operations and mark the table changed.
 * Typed text is checked or stored through its column, with assignment errors returned as messages.
 */
#include "TableEditor.h"

#include "EntryErrors.h"
#include "Table.h"
#include "TableMessages.h"

#include <algorithm>

namespace kestro {

void TTableEditor::Prepare()
{
    if (table_.RowCount() < table_.MinRows())
        table_.SetRowCount(table_.MinRows());
}

QString TTableEditor::Title() const { return table_.WindowTitle(); }

int TTableEditor::HeadingRows() const
{
    int rows = 0;
    for (int i = 0; i < table_.VisibleColumnCount(); ++i)
        rows = std::max(rows, table_.VisibleColumn(i).HeadingCount());
    // At least one heading row is kept, so grid row 0 exists for the TopLeft text even when no
    // column has a heading.
    return std::max(rows, 1);
}

int TTableEditor::DataRows() const { return table_.RowCount(); }

int TTableEditor::GridColumns() const { return 1 + table_.VisibleColumnCount(); }

TColumn& TTableEditor::ColumnAt(int gridColumn) const { return table_.VisibleColumn(gridColumn - 1); }

QString TTableEditor::CellText(int gridRow, int gridColumn) const
{
    const int headings = HeadingRows();
    if (gridColumn == 0) {
        if (gridRow == 0)
            return table_.TopLeft;
        if (gridRow < headings)
            return {};
        // Every row of a group shows the group's number, counted from 1: with RowGroup 3, data row
        // 4 shows 2.
        return QString::number(DataRow(gridRow) / table_.RowGroup() + 1);
    }
    TColumn& column = ColumnAt(gridColumn);
    if (gridRow < headings)
        return gridRow < column.HeadingCount() ? column.Heading(gridRow) : QString();
    return column.GetText(DataRow(gridRow));
}

bool TTableEditor::CellSelectable(int gridRow, int gridColumn) const
{
    if (gridColumn < 1 || gridColumn >= GridColumns())
        return false;
    const int row = DataRow(gridRow);
    return row >= 0 && row < DataRows() && !ColumnAt(gridColumn).UsesControls();
}

TTableEditor::Buttons TTableEditor::ButtonState() const
{
    Buttons b;
    const int rows = table_.RowCount();
    // Buttons are hidden when MinRows equals MaxRows, since the row count is then fixed. A MaxRows
    // of 0 never counts as full, and Delete stays enabled only while rows exceed MinRows.
    b.visible = table_.MinRows() != table_.MaxRows();
    const bool full = table_.MaxRows() > 0 && rows >= table_.MaxRows();
    b.addEnabled = !full;
    b.insertEnabled = !full;
    b.deleteEnabled = rows > table_.MinRows();
    return b;
}

void TTableEditor::Add()
{
    table_.AddRowGroup();
    // Row changes set the table's own flag, which Changed reports alongside the columns' flags.
    table_.SetChanged(true);
}

void TTableEditor::Insert(int gridRow)
{
    table_.InsertRowGroup(DataRow(gridRow));
    table_.SetChanged(true);
}

void TTableEditor::Delete(int gridRow)
{
    table_.DeleteRowGroup(DataRow(gridRow));
    table_.SetChanged(true);
}

QString TTableEditor::Commit(int gridRow, int gridColumn, const QString& text)
{
    try {
        ColumnAt(gridColumn).SetText(DataRow(gridRow), text);
        return {};
    } catch (const EAssignError& e) {
        return e.message();
    }
}

QString TTableEditor::Check(int gridRow, int gridColumn, const QString& text) const
{
    try {
        ColumnAt(gridColumn).CheckText(DataRow(gridRow), text);
        return {};
    } catch (const EAssignError& e) {
        return e.message();
    }
}

TTableEditor::Cell TTableEditor::NextOnEnter(Cell from) const
{
    const int first = HeadingRows();
    const int last = first + DataRows() - 1;
    if (from.row < last)
        return {from.row + 1, from.column};
    // Next selectable column, wrapping to the first.
    const int columns = GridColumns();
    for (int step = 1; step < columns; ++step) {
        // The search cycles through grid columns 1..GridColumns()-1: with four grid columns, the
        // first step from column 3 tries column 1. If no other column is selectable, Enter goes to
        // the first data row of the same column.
        const int c = (from.column - 1 + step) % (columns - 1) + 1;
        if (CellSelectable(first, c))
            return {first, c};
    }
    return {first, from.column};
}

} // namespace kestro
