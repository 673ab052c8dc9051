/*
 * Implements TGridTable, a table of typed columns whose rows all columns keep in step: each row
 * operation goes to every column, and only then does rowCount_ change. A float column marked
 * TopDepth, followed by another float column, holds the top and bottom depths of layers, and row
 * inserts and deletes keep adjacent layers joined. Each table joins the registry at construction,
 * which also gives its Identifier, and leaves it at destruction. The editing window comes from the
 * registry's factory, is kept in editor_ and reused, and is cleared from editor_ before it is
 * closed.
 */
#include "Table.h"

#include "EntryErrors.h"
#include "TableMessages.h"

#include <algorithm>

namespace kestro {

namespace msg = table_messages;

// The identifier comes from the registry, so a new table or row clone never shares one with a live
// table. A sub-table starts in its owner's unit system, and a top-level table starts in English
// units.
TGridTable::TGridTable(TGridTable* owner) :
  owner_(owner), identifier_(TableRegistry().Join(this)),
  units_(owner ? owner->TableUnits() : UnitSystem::English)
{
}

TGridTable::~TGridTable()
{
    // editor_ is cleared before the window closes, so the window's own detach call during
    // CloseWindow finds nothing to clear and the table never keeps the pointer of a freed window.
    if (editor_) {
        TTableWindow* window = editor_;
        editor_ = nullptr;
        window->CloseWindow();
    }
    columns_.clear(); // rows and their sub-tables go with the columns
    // Leaving last keeps this table in the registry while its sub-tables are destroyed.
    TableRegistry().Leave(this);
}

void TGridTable::SetIdentifier(int identifier)
{
    // Setting the identifier a table already has does nothing. Otherwise the table that held the
    // requested value takes this one's old value: if A has 5 and B has 7, A.SetIdentifier(7)
    // leaves A with 7 and B with 5, so identifiers stay unique.
    if (identifier < 0 || identifier == identifier_)
        return;
    if (TGridTable* other = TableRegistry().FindByIdentifier(identifier))
        other->identifier_ = identifier_;
    identifier_ = identifier;
}

void TGridTable::SetMinRows(int rows)
{
    // While loading, a stored value below 1 becomes 1 instead of raising, so reading a file goes
    // on past it.
    if (rows < 1) {
        if (!loading_)
            throw EGridError(msg::kMinRows);
        rows = 1;
    }
    minRows_ = rows;
}

TColumn& TGridTable::Columns(int i) const
{
    if (i < 0 || i >= ColumnCount())
        throw EGridError(msg::kIndexOutOfBounds);
    return *columns_[static_cast<std::size_t>(i)];
}

int TGridTable::IndexOf(const TColumn* column) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column)
            return static_cast<int>(i);
    return -1;
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column)
{
    columns_.push_back(std::move(column));
    TColumn& added = *columns_.back();
    // A new column is filled with as many rows as the table already has, so all columns keep the
    // same row count. NormalizeTemplates then brings the template lists of the table columns to
    // their length.
    if (rowCount_ > 0)
        added.InsertRows(0, rowCount_);
    NormalizeTemplates();
    return added;
}

void TGridTable::ClearColumns()
{
    // Windows are closed before the columns go, so no window keeps showing columns that no longer
    // exist.
    CloseEditors();
    columns_.clear();
    rowCount_ = 0;
}

TData TGridTable::Cell(int column, int row) const
{
    TColumn& c = Columns(column);
    if (row < 0 || row >= c.RowCount())
        throw EGridError(msg::kIndexOutOfBounds);
    return TData(c, row);
}

int TGridTable::VisibleColumnCount() const
{
    return static_cast<int>(
        std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Visible; }));
}

TColumn& TGridTable::VisibleColumn(int i) const
{
    // i counts only visible columns: with columns [hidden, A, B], VisibleColumn(0) is A. A
    // negative i, or one at or beyond the visible count, matches nothing and raises.
    int seen = 0;
    for (const auto& c : columns_)
        if (c->Visible && seen++ == i)
            return *c;
    throw EGridError(msg::kIndexOutOfBounds);
}

void TGridTable::CheckDepthPairs() const
{
    // A TopDepth float column must be followed by a float column, which holds the layer bottoms. A
    // TopDepth column in last position has no partner and passes.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        auto* f = dynamic_cast<TFloatColumn*>(columns_[i].get());
        if (f && f->TopDepth && i + 1 < columns_.size() &&
            !dynamic_cast<TFloatColumn*>(columns_[i + 1].get()))
            throw EGridError(msg::kTopDepthPartner);
    }
}

void TGridTable::KeepDepthPairsAfterInsert(int at, int count)
{
    // A new layer starts where the one above it ends and, when a layer
    // follows, ends where that one starts.
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
        auto* top = dynamic_cast<TFloatColumn*>(columns_[i].get());
        if (!top || !top->TopDepth)
            continue;
        // The partner is a float column here because InsertRows runs CheckDepthPairs before
        // calling this.
        auto* bottom = static_cast<TFloatColumn*>(columns_[i + 1].get());
        // Example: one row inserted at 1 into layers 0–5 and 5–10 gets top 5 (the bottom of row 0)
        // and bottom 5 (the top of the shifted layer, now row 2). Inserting at row 0 takes the top
        // column's Default, and inserting at the end takes the bottom column's Default.
        for (int d = at; d < at + count; ++d)
            top->Store(d, at >= 1 ? bottom->GetFloat(at - 1) : top->Default);
        // Bottoms are filled from the last new row upward, so each one reads the top of the row
        // below it. That row is either the next old layer or a new row whose top was set just
        // above.
        for (int d = at + count - 1; d >= at; --d)
            bottom->Store(d, d + 1 < rowCount_ ? top->GetFloat(d + 1) : bottom->Default);
    }
}

void TGridTable::InsertRows(int at, int count)
{
    if (count <= 0)
        return;
    // A position outside 0..RowCount() is clamped: a negative one inserts at the start, and a too
    // large one appends.
    at = std::clamp(at, 0, rowCount_);
    // The check runs before any column grows, so a mismatched pair raises with the table
    // unchanged.
    CheckDepthPairs();
    for (auto& c : columns_)
        c->InsertRows(at, count);
    // rowCount_ grows before the depth pass, which reads it to tell whether a layer follows the
    // inserted block.
    rowCount_ += count;
    KeepDepthPairsAfterInsert(at, count);
}

void TGridTable::DeleteRow(int row)
{
    if (row < 0 || row >= rowCount_)
        throw EGridError(msg::kIndexOutOfBounds);
    // Deleting a layer between two others joins them: the top of the next
    // layer becomes the bottom of the previous one.
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
        // Example: with layers 0–5, 5–8 and 8–12, deleting row 1 sets row 2's top to 5, leaving
        // 0–5 and 5–12. The first and last rows lack a neighbour on one side and are deleted
        // without adjusting.
        auto* top = dynamic_cast<TFloatColumn*>(columns_[i].get());
        auto* bottom = dynamic_cast<TFloatColumn*>(columns_[i + 1].get());
        if (top && top->TopDepth && bottom && row > 0 && row < rowCount_ - 1)
            top->Store(row + 1, bottom->GetFloat(row - 1));
    }
    for (auto& c : columns_)
        c->DeleteRow(row);
    --rowCount_;
}

void TGridTable::SetRowCount(int n)
{
    n = std::max(n, 0);
    if (maxRows_ > 0)
        n = std::min(n, maxRows_);
    // refill is decided from the requested n. Example: with KeepsMinRows, MinRows 3 and 5 rows,
    // SetRowCount(1) first deletes down to 1 row, then appends fresh rows until there are 3.
    const bool refill = KeepsMinRows && n < minRows_;
    while (rowCount_ > n)
        DeleteRow(rowCount_ - 1);
    if (refill)
        n = minRows_;
    // Rows are appended a whole RowGroup at a time, so the count can end above n: from 0 rows with
    // RowGroup 2, n = 3 gives 4. The break ends the loop if an insert adds no row.
    while (rowCount_ < n) {
        const int before = rowCount_;
        InsertRows(rowCount_, rowGroup_);
        if (rowCount_ == before)
            break;
    }
}

void TGridTable::AddRowGroup() { InsertRows(rowCount_, rowGroup_); }

void TGridTable::InsertRowGroup(int row)
{
    if (row < 0 || row >= rowCount_)
        throw EGridError(msg::kRowNotInRange);
    // row is rounded down to the start of its group: with RowGroup 3, row 7 inserts 3 rows at 6.
    InsertRows(row / rowGroup_ * rowGroup_, rowGroup_);
}

void TGridTable::DeleteRowGroup(int row)
{
    if (row < 0 || row >= rowCount_)
        throw EGridError(msg::kRowNotInRange);
    // Example: with RowGroup 3 and 8 rows, row 7 gives first 6 and last 8, the short final group.
    // Deleting from the end backward keeps the lower indices valid while rows go.
    const int first = row / rowGroup_ * rowGroup_;
    const int last = std::min(first + rowGroup_, rowCount_);
    for (int r = last - 1; r >= first; --r)
        DeleteRow(r);
}

void TGridTable::SetRowNumber(int number)
{
    rowNumber_ = number;
    // The window title includes NumberPath, which contains this number.
    if (editor_)
        editor_->Retitle();
}

QString TGridTable::NumberPath() const
{
    QString path = owner_ ? owner_->NumberPath() : QString();
    if (rowNumber_ == 0)
        return path;
    // Owner numbers come first, separated by spaces: the sub-table of row 3 inside the sub-table
    // of row 2 gives "2 3". A row number of 0 adds nothing.
    return path.isEmpty() ? QString::number(rowNumber_) : path + u' ' + QString::number(rowNumber_);
}

QString TGridTable::WindowTitle() const { return Caption + u' ' + NumberPath(); }

void TGridTable::SetTableUnits(UnitSystem system)
{
    if (system == units_)
        return;
    // Each column converts with both the old and the new system before units_ changes. An open
    // window then redraws with the converted values.
    for (auto& c : columns_)
        c->ChangeUnits(units_, system);
    units_ = system;
    if (editor_)
        editor_->RefreshCells();
}

bool TGridTable::Changed() const
{
    return changed_ ||
        std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->IsChanged(); });
}

void TGridTable::SetChanged(bool changed)
{
    changed_ = changed;
    // Only clearing reaches the columns. Setting true marks just the table's own flag, which
    // Changed reports alongside the columns' flags.
    if (!changed)
        for (auto& c : columns_)
            c->ResetChanged();
}

void TGridTable::CellChanged(int column, int row)
{
    // Only a change in column 0, and only when that column is enumerated, re-types the row's
    // sub-tables through each table column, before the callback sees the row.
    if (column == 0 && !columns_.empty() && dynamic_cast<TEnumColumn*>(columns_[0].get()))
        for (auto& c : columns_)
            if (auto* tableColumn = dynamic_cast<TTableColumn*>(c.get()))
                tableColumn->RebuildRow(row);
    if (OnCellChanged)
        OnCellChanged(column, row);
}

void TGridTable::NormalizeTemplates()
{
    for (auto& c : columns_)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(c.get()))
            tableColumn->NormalizeTemplates();
}

std::unique_ptr<TGridTable> TGridTable::CloneForRow(TGridTable* owner, int rowNumber) const
{
    // The copy gets its own registry identifier and takes its units from owner, not from this
    // table. WindowSettings and the event callbacks are not copied.
    auto copy = std::make_unique<TGridTable>(owner);
    copy->Caption = Caption;
    copy->Comments = Comments;
    copy->TopLeft = TopLeft;
    copy->minRows_ = minRows_;
    copy->maxRows_ = maxRows_;
    copy->rowGroup_ = rowGroup_;
    copy->KeepsMinRows = KeepsMinRows;
    for (const auto& c : columns_)
        copy->AddColumn(c->Clone(copy.get()));
    copy->rowNumber_ = rowNumber;
    copy->SetRowCount(copy->minRows_);
    return copy;
}

void TGridTable::ShowEditorWindow(bool modal)
{
    const TTableRegistry::WindowFactory& makeWindow = TableRegistry().Windows();
    // Without visible columns or a window factory, nothing opens. The window is made once and
    // shown again on later calls, and if the factory returns none, nothing is shown.
    if (VisibleColumnCount() == 0 || !makeWindow)
        return;
    if (!editor_)
        editor_ = makeWindow(*this);
    if (editor_)
        editor_->ShowWindow(modal);
}

void TGridTable::ShowEditor() { ShowEditorWindow(false); }
void TGridTable::ShowEditorModal() { ShowEditorWindow(true); }

void TGridTable::RefreshEditor()
{
    if (!editor_)
        return;
    // The sub-tables' windows close; this window is laid out afresh in place
    // (closing and reopening it would nest a modal window in itself).
    for (auto& c : columns_)
        c->HideForms();
    editor_->RefreshCells();
}

void TGridTable::CloseEditors()
{
    // Sub-table windows are closed before this table's own window.
    for (auto& c : columns_)
        c->HideForms();
    if (editor_) {
        TTableWindow* window = editor_;
        editor_ = nullptr;
        window->CloseWindow();
    }
}

void TGridTable::DetachEditor(TTableWindow* window)
{
    // Only the window the table holds is detached, so a call from any other window leaves editor_
    // alone.
    if (editor_ == window)
        editor_ = nullptr;
}

} // namespace kestro
