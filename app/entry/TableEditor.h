#pragma once
// The behaviour of a table's editing window, free of widgets: what the grid
// shows, which buttons are offered, how a typed cell is committed and where
// Enter goes. The window (TTableForm) shows this and forwards to it.
//
// Grid coordinates: row 0..HeadingRows()-1 are the heading rows, then one
// row per table row; column 0 shows the row-group numbers, then one column
// per visible table column.

#include <QString>

namespace kestro {

class TGridTable;
class TColumn;

class TTableEditor {
public:
    explicit TTableEditor(TGridTable& table) : table_(table) { }

    TGridTable& Table() const { return table_; }

    // On show: the table has at least MinRows rows.
    void Prepare();
    QString Title() const;

    int HeadingRows() const; // the largest heading count of the visible columns
    int DataRows() const;
    int GridColumns() const; // 1 + visible columns
    // The text of a grid cell: heading lines, row-group numbers, TopLeft in
    // the top-left cell, and cell texts.
    QString CellText(int gridRow, int gridColumn) const;
    // Only cells of text columns can be selected; enumerated and table
    // columns are edited through their drop-down lists and buttons.
    bool CellSelectable(int gridRow, int gridColumn) const;
    TColumn& ColumnAt(int gridColumn) const;
    int DataRow(int gridRow) const { return gridRow - HeadingRows(); }
    int GridRow(int dataRow) const { return dataRow + HeadingRows(); }

    struct Buttons {
        bool visible = true;
        bool addEnabled = true;
        bool insertEnabled = true;
        bool deleteEnabled = true;
    };
    Buttons ButtonState() const;

    // Row-group buttons; Insert and Delete need a data row ("Grid.Row not in
    // valid range" otherwise). Each sets the table's changed flag.
    void Add();
    void Insert(int gridRow);
    void Delete(int gridRow);

    // Commits the text of a cell; returns the message to show, empty when
    // the value was stored. Check does the same without storing.
    QString Commit(int gridRow, int gridColumn, const QString& text);
    QString Check(int gridRow, int gridColumn, const QString& text) const;

    struct Cell {
        int row;
        int column;
    };
    // Enter moves down; from the last row to the first data row of the next
    // selectable column, from the last column back to the first.
    Cell NextOnEnter(Cell from) const;

private:
    TGridTable& table_;
};

} // namespace kestro
