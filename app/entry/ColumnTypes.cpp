/*
 * Implements the typed columns of a grid table, each holding one value per row in its own vector
 * and reporting every write to its table through Notify. The base class raises EInvalidCast for
 * any typed access a subclass does not override. StoreInRows spreads a write over the whole row
 * group when Grouped is set. Float columns keep a top-depth column and the column after it in
 * step, so a write to one also updates the neighbouring row of the other. Table columns own one
 * object per row, built from a template table chosen by the first enumerated column's value, or
 * else by the table's OnInitRow handler. For objects that are not sub-tables, they forward change
 * tracking, hiding, units and renumbering to the table's handlers.
 */
#include "ColumnTypes.h"

#include "EntryErrors.h"
#include "Evaluator.h"
#include "EvaluatorMessages.h"
#include "FloatFormat.h"
#include "GridUnits.h"
#include "Table.h"
#include "TableMessages.h"

#include <cmath>

namespace kestro {

namespace msg = table_messages;

namespace {

template <class T> void InsertValues(std::vector<T>& values, int at, int count, const T& value)
{
    // With at equal to the current size the values are appended; at is not range-checked here, so
    // callers pass a position within 0..size.
    values.insert(values.begin() + at, static_cast<std::size_t>(count), value);
}

// No bounds check: callers pass an existing row.
template <class T> void EraseValue(std::vector<T>& values, int row) { values.erase(values.begin() + row); }

// The nearest whole number of an entry already known to be a 32-bit whole
// number (or within 1e-10 of one).
int RoundToInt(long double value) { return static_cast<int>(RoundHalfEven(value)); }

} // namespace

// The test is exact, so 3.0 passes while 3.5 and 2147483648.0 fail; a NaN fails the first
// comparison.
bool IsInt32Whole(long double value)
{
    return value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX;
}

// ---- TColumn ---------------------------------------------------------------

TGridTable* TColumn::GetTable(int) const { throw EInvalidCast(msg::kWrongType); }
TRowObject* TColumn::GetObject(int) const { throw EInvalidCast(msg::kWrongType); }
long double TColumn::GetFloat(int) const { throw EInvalidCast(msg::kWrongType); }
void TColumn::SetFloat(int, long double) { throw EInvalidCast(msg::kWrongType); }
int TColumn::GetInteger(int) const { throw EInvalidCast(msg::kWrongType); }
void TColumn::SetInteger(int, int) { throw EInvalidCast(msg::kWrongType); }

// An unattached column uses a group size of 1, so GroupOf then yields just the row itself.
int TColumn::RowGroupSize() const { return table_ ? table_->RowGroup() : 1; }

int TColumn::Index() const { return table_ ? table_->IndexOf(this) : -1; }

bool TColumn::EditorOpen() const { return table_ && table_->EditorOpen(); }

// Only headings and the two flags are copied; each Clone copies its own class's settings, and
// neither values nor the changed flag carry over.
void TColumn::CopySettingsTo(TColumn& other) const
{
    other.headings_ = headings_;
    other.Visible = Visible;
    other.Grouped = Grouped;
}

// The changed flag is set even for an unattached column; only an attached one reaches the table's
// CellChanged.
void TColumn::Notify(int row)
{
    changed_ = true;
    if (table_)
        table_->CellChanged(Index(), row);
}

void TColumn::CheckRow(int row) const
{
    if (row < 0 || row >= RowCount())
        throw EGridError(msg::kIndexOutOfBounds);
}

std::pair<int, int> TColumn::GroupOf(int row) const
{
    const int size = RowGroupSize();
    // Rounds row down to the start of its group: with a group size of 3 and row 7, first is 6 and
    // the end is 9, or 8 when the column has only 8 rows.
    const int first = row / size * size;
    return {first, std::min(first + size, RowCount())};
}

template <class T> void TColumn::StoreInRows(std::vector<T>& values, int row, const T& value)
{
    // Callers check row first; the min in GroupOf keeps every other row of the group within
    // RowCount.
    const auto [first, last] = Grouped ? GroupOf(row) : std::pair {row, row + 1};
    for (int r = first; r < last; ++r) {
        values[static_cast<std::size_t>(r)] = value;
        Notify(r);
    }
}

// ---- TEnumColumn -----------------------------------------------------------

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable* table) const
{
    auto c = std::make_unique<TEnumColumn>(table);
    CopySettingsTo(*c);
    c->ValueNames = ValueNames;
    return c;
}

// New enumerated rows start at 1, the first value name.
void TEnumColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, std::int32_t {1}); }
void TEnumColumn::DeleteRow(int row) { EraseValue(values_, row); }

int TEnumColumn::GetInteger(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TEnumColumn::CheckRange(int value) const
{
    // A value names one of the items; anything else would select no item
    // and no template.
    const int count = static_cast<int>(ValueNames.size());
    // With no value names any value passes; with 3 names, 0 or 4 raise the "between 1 and 3"
    // message.
    if (count > 0 && (value < 1 || value > count))
        throw EAssignError(msg::Between(1, count));
}

void TEnumColumn::SetInteger(int row, int value)
{
    CheckRow(row);
    CheckRange(value);
    StoreInRows(values_, row, std::int32_t {value});
}

QString TEnumColumn::GetText(int row) const { return QString::number(GetInteger(row)); }

int TEnumColumn::Parse(const QString& text) const
{
    // Cell text is evaluated as an expression, so "1+1" gives 2, while "2.5" is rejected as not an
    // integer before the range check.
    const long double value = EvaluateExpression(text);
    if (!IsInt32Whole(value))
        throw EAssignError(msg::kValueNotInteger);
    const int whole = RoundToInt(value);
    CheckRange(whole);
    return whole;
}

void TEnumColumn::SetText(int row, const QString& text) { SetInteger(row, Parse(text)); }
void TEnumColumn::CheckText(int, const QString& text) const { Parse(text); }

// ---- TIntColumn ------------------------------------------------------------

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable* table) const
{
    auto c = std::make_unique<TIntColumn>(table);
    CopySettingsTo(*c);
    c->Default = Default;
    c->Minimum = Minimum;
    c->Maximum = Maximum;
    return c;
}

// New rows take Default, which is not checked against Minimum and Maximum.
void TIntColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }
void TIntColumn::DeleteRow(int row) { EraseValue(values_, row); }

int TIntColumn::GetInteger(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInteger(int row, int value)
{
    CheckRow(row);
    StoreInRows(values_, row, std::int32_t {value});
}

QString TIntColumn::GetText(int row) const { return QString::number(GetInteger(row)); }

int TIntColumn::Parse(const QString& text) const
{
    const long double value = EvaluateExpression(text);
    if (EditorOpen()) {
        // Inside the editing window a value within 1e-10 of a whole number passes, e.g.
        // 4.00000000001, and is rounded to 4 below.
        if (std::fabs(value - std::trunc(value)) > 1E-10L)
            throw EAssignError(msg::kNotInteger);
        if (value < Minimum || value > Maximum)
            throw EAssignError(msg::Between(Minimum, Maximum));
    }
    // Outside the editing window the column's own range is not checked, but
    // a value beyond 32 bits cannot be stored at all.
    const long double rounded = RoundHalfEven(value);
    // Written as a negated test so that a NaN, which fails both comparisons, is rejected too.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        throw EAssignError(msg::Between(INT32_MIN, INT32_MAX));
    return static_cast<int>(rounded);
}

void TIntColumn::SetText(int row, const QString& text) { SetInteger(row, Parse(text)); }
void TIntColumn::CheckText(int, const QString& text) const { Parse(text); }

// ---- TFloatColumn ----------------------------------------------------------

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable* table) const
{
    auto c = std::make_unique<TFloatColumn>(table);
    CopySettingsTo(*c);
    c->TopDepth = TopDepth;
    c->Units = Units;
    c->Default = Default;
    return c;
}

void TFloatColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }

void TFloatColumn::DeleteRow(int row) { EraseValue(values_, row); }

QString TFloatColumn::Heading(int i) const
{
    const QString line = TColumn::Heading(i);
    // Units are added only to the last heading line; that line L becomes "L (caption)  ", and an
    // unattached column shows English units.
    if (Units.isEmpty() || i != HeadingCount() - 1)
        return line;
    const UnitSystem system = Table() ? Table()->TableUnits() : UnitSystem::English;
    return QStringLiteral("%1 (%2)  ").arg(line, UnitsCaption(Units, system));
}

long double TFloatColumn::GetFloat(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

TFloatColumn* TFloatColumn::BottomPartner() const
{
    // Only a top-depth column has a partner, and only when the next column is a float column
    // (dynamic_cast gives nullptr otherwise).
    if (!TopDepth || !Table())
        return nullptr;
    const int next = Index() + 1;
    if (next >= Table()->ColumnCount())
        return nullptr;
    return dynamic_cast<TFloatColumn*>(&Table()->Columns(next));
}

TFloatColumn* TFloatColumn::TopPartner() const
{
    if (!Table() || Index() < 1)
        return nullptr;
    auto* previous = dynamic_cast<TFloatColumn*>(&Table()->Columns(Index() - 1));
    return previous && previous->TopDepth ? previous : nullptr;
}

void TFloatColumn::SetFloat(int row, long double value)
{
    CheckRow(row);
    // Nothing infinite or undefined is ever stored (and so never written to
    // a project file).
    if (!std::isfinite(value))
        throw EMathError(std::isnan(value) ? evaluator_messages::kDomain : evaluator_messages::kOverflow);
    // A grouped write fills the row group and skips the depth pairing below.
    if (Grouped) {
        StoreInRows(values_, row, value);
        return;
    }
    Store(row, value);
    // Keep the depth pair continuous: the top of a layer is the bottom of the
    // layer above it.
    if (TFloatColumn* bottom = BottomPartner(); bottom && row >= 1 && row - 1 < bottom->RowCount()) {
        // E.g. writing 10 to row 3 of a top-depth column sets row 2 of the bottom column to 10;
        // Store bypasses the partner's own grouping and pairing, so the change does not ripple
        // further.
        bottom->Store(row - 1, value);
        bottom->Notify(row - 1);
    } else if (TFloatColumn* top = TopPartner(); top && row + 1 < top->RowCount()) {
        // The reverse: writing row 2 of a bottom column sets row 3 of its top-depth column.
        top->Store(row + 1, value);
        top->Notify(row + 1);
    }
    // This column is notified after its partner's row, so both cells have been updated before this
    // one's change is reported.
    Notify(row);
}

QString TFloatColumn::GetText(int row) const { return FormatGeneral(GetFloat(row), kCellDigits); }

void TFloatColumn::SetText(int row, const QString& text) { SetFloat(row, EvaluateExpression(text)); }
void TFloatColumn::CheckText(int, const QString& text) const { EvaluateExpression(text); }

void TFloatColumn::ChangeUnits(UnitSystem from, UnitSystem to)
{
    // Only the stored cell values are scaled; Default keeps its value.
    const long double factor = UnitFactor(from, to, Units);
    for (long double& v : values_)
        v *= factor;
}

// ---- TStringColumn ---------------------------------------------------------

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable* table) const
{
    auto c = std::make_unique<TStringColumn>(table);
    CopySettingsTo(*c);
    c->Default = Default;
    c->WidthInches = WidthInches;
    return c;
}

void TStringColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }
void TStringColumn::DeleteRow(int row) { EraseValue(values_, row); }

QString TStringColumn::GetText(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const QString& text)
{
    CheckRow(row);
    // Any text is accepted, matching the empty CheckText.
    StoreInRows(values_, row, text);
}

// ---- TTableColumn ----------------------------------------------------------

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable* table) const
{
    auto c = std::make_unique<TTableColumn>(table);
    CopySettingsTo(*c);
    c->Templates = Templates;
    return c;
}

int TTableColumn::ProperTemplateCount() const
{
    // E.g. a first enumerated column with 3 value names gives 3 templates; no such column gives 1.
    if (Table() && Table()->ColumnCount() > 0)
        if (auto* first = dynamic_cast<TEnumColumn*>(&Table()->Columns(0)))
            return static_cast<int>(first->ValueNames.size());
    return 1;
}

void TTableColumn::NormalizeTemplates()
{
    // Padding entries are identifiers of -1, which TemplateFor treats as no template.
    Templates.resize(static_cast<std::size_t>(ProperTemplateCount()), TIntWrapper {});
}

TGridTable* TTableColumn::TemplateFor(int row) const
{
    int index = 0;
    // When this column is itself column 0, or the first column is not enumerated, template 0 is
    // used; an enumerated value of 2 selects Templates[1].
    if (Table() && Table()->ColumnCount() > 0 && Index() != 0)
        if (auto* first = dynamic_cast<TEnumColumn*>(&Table()->Columns(0)); first && row < first->RowCount())
            index = first->GetInteger(row) - 1;
    if (index < 0 || index >= static_cast<int>(Templates.size()))
        return nullptr;
    const TIntWrapper& entry = Templates[static_cast<std::size_t>(index)];
    // An identifier of -1 means no template; a non-identifier entry is a position in the table
    // registry.
    if (entry.IsIdentifier)
        return entry.Value < 0 ? nullptr : TableRegistry().FindByIdentifier(entry.Value);
    return TableRegistry().AtPosition(entry.Value);
}

std::unique_ptr<TRowObject> TTableColumn::CreateRowObject(int row)
{
    // A row never clones its own table; the clone is given the 1-based row number.
    if (const TGridTable* pattern = TemplateFor(row); pattern && pattern != Table())
        return pattern->CloneForRow(Table(), row + 1);
    if (Table() && Table()->OnInitRow)
        return Table()->OnInitRow(*Table(), Index(), row);
    return nullptr;
}

void TTableColumn::InsertRows(int at, int count)
{
    // All empty slots are made before any object is built, so each object is created at its final
    // index.
    for (int r = at; r < at + count; ++r)
        rows_.emplace(rows_.begin() + r);
    for (int r = at; r < at + count; ++r)
        rows_[static_cast<std::size_t>(r)] = CreateRowObject(r);
    // Rows after the block have moved down by count and learn their new numbers, e.g. with at 2
    // and count 3, rows 5 onward.
    Renumber(at + count);
}

void TTableColumn::DeleteRow(int row)
{
    // Rows after the deleted one move up, so they are renumbered from the same index.
    rows_.erase(rows_.begin() + row);
    Renumber(row);
}

void TTableColumn::RebuildRow(int row)
{
    CheckRow(row);
    // The old sub-table goes first, with any window it has open.
    auto& slot = rows_[static_cast<std::size_t>(row)];
    if (auto* old = dynamic_cast<TGridTable*>(slot.get()))
        old->CloseEditors();
    slot.reset();
    slot = CreateRowObject(row);
}

void TTableColumn::Renumber(int fromRow)
{
    for (int r = std::max(fromRow, 0); r < RowCount(); ++r) {
        TRowObject* object = rows_[static_cast<std::size_t>(r)].get();
        // Sub-tables get the 1-based number; other objects go through OnSetRow, which receives the
        // 0-based row.
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetRowNumber(r + 1);
        else if (object && Table() && Table()->OnSetRow)
            Table()->OnSetRow(*Table(), Index(), r);
    }
}

// nullptr when the row holds no object or an object that is not a grid table.
TGridTable* TTableColumn::GetTable(int row) const { return dynamic_cast<TGridTable*>(GetObject(row)); }

TRowObject* TTableColumn::GetObject(int row) const
{
    CheckRow(row);
    return rows_[static_cast<std::size_t>(row)].get();
}

bool TTableColumn::IsChanged() const
{
    // The column counts as changed when its own flag is set or any row's sub-table, or
    // OnGetChanged for other objects, reports a change.
    if (TColumn::IsChanged())
        return true;
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = rows_[static_cast<std::size_t>(r)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object)) {
            if (sub->Changed())
                return true;
        } else if (object && Table() && Table()->OnGetChanged &&
                   Table()->OnGetChanged(*Table(), Index(), r)) {
            return true;
        }
    }
    return false;
}

void TTableColumn::ResetChanged()
{
    // Clears both the column's flag and every row object's, so a following IsChanged returns false
    // unless a handler still reports a change.
    TColumn::ResetChanged();
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = rows_[static_cast<std::size_t>(r)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetChanged(false);
        else if (object && Table() && Table()->OnResetChanged)
            Table()->OnResetChanged(*Table(), Index(), r);
    }
}

void TTableColumn::HideForms()
{
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = rows_[static_cast<std::size_t>(r)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->CloseEditors();
        else if (object && Table() && Table()->OnHide)
            Table()->OnHide(*Table(), Index(), r);
    }
}

// Only the target system is passed on; sub-tables and OnSetUnits handle their own conversion.
void TTableColumn::ChangeUnits(UnitSystem, UnitSystem to)
{
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = rows_[static_cast<std::size_t>(r)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetTableUnits(to);
        else if (object && Table() && Table()->OnSetUnits)
            Table()->OnSetUnits(*Table(), Index(), r, to);
    }
}

QString TTableColumn::ButtonCaption(int row) const
{
    // Row 0 with a sub-table captioned "Soil" gives "1: Soil"; with no object and no handler the
    // caption is empty, giving "1: ".
    const TGridTable* sub = GetTable(row);
    QString caption = sub ? sub->Caption : QString();
    if (!sub && Table() && Table()->OnGetButtonCaption)
        caption = Table()->OnGetButtonCaption(*Table(), Index(), row);
    return QStringLiteral("%1: %2").arg(row + 1).arg(caption);
}

void TTableColumn::ButtonClick(int row, bool modal)
{
    // A row holding a sub-table opens its editor; otherwise the table's OnButtonClick, if set,
    // handles the click.
    if (TGridTable* sub = GetTable(row)) {
        if (modal)
            sub->ShowEditorModal();
        else
            sub->ShowEditor();
    } else if (Table() && Table()->OnButtonClick) {
        Table()->OnButtonClick(*Table(), Index(), row);
    }
}

} // namespace kestro
