/*
 * Serializes a grid table's column definitions through the tagged stream and rebuilds them from
 * it. Writing stores the column count, then for each column its key, headings, visible and grouped
 * flags and the settings of its kind. Reading creates each column through the factory the key
 * finds in ColumnTypeRegistry, fills it and only then adds it to the table. Float and table
 * columns carry a marker string that tells the current form from an older one.
 */
#include "ColumnStream.h"

#include "EntryErrors.h"
#include "Table.h"
#include "TableMessages.h"
#include "TaggedStream.h"

namespace kestro {

namespace msg = table_messages;

namespace {

// Markers written before the current forms of float and table column settings; their absence on
// reading selects the older form.
const QString kFloatColumn2 = QStringLiteral("FLOATCOLUMN2");
const QString kFlexColumn2 = QStringLiteral("FLEXCOLUMN2");

// Returns a factory that creates a C for a table.
template <class C> ColumnFactory Make()
{
    return [](TGridTable* t) { return std::make_unique<C>(t); };
}

// The identifier a template entry stands for (-1 for none).
int TemplateIdentifier(const TIntWrapper& entry)
{
    // An identifier, or a negative value, is passed through. Otherwise Value is a position in the
    // table registry; a position with no table gives -1.
    if (entry.IsIdentifier || entry.Value < 0)
        return entry.Value;
    const TGridTable* table = TableRegistry().AtPosition(entry.Value);
    return table ? table->Identifier() : -1;
}

// The field order here must match ReadColumnSettings, plus the leading key that ReadColumns reads.
void WriteColumn(TTaggedWriter& w, const TColumn& column)
{
    w.WriteInteger(static_cast<int>(column.Key()));
    w.WriteStringList(column.Headings());
    w.WriteBoolean(column.Visible);
    w.WriteBoolean(column.Grouped);
    switch (column.Key()) {
    case ColumnKey::Enum:
        w.WriteStringList(static_cast<const TEnumColumn&>(column).ValueNames);
        break;
    case ColumnKey::Int: {
        const auto& c = static_cast<const TIntColumn&>(column);
        w.WriteInteger(c.Default);
        w.WriteInteger(c.Minimum);
        w.WriteInteger(c.Maximum);
        break;
    }
    case ColumnKey::Float: {
        const auto& c = static_cast<const TFloatColumn&>(column);
        w.WriteBoolean(c.TopDepth);
        // The marker goes before the units, so a reader sees the marker where the older form kept
        // its units.
        w.WriteString(kFloatColumn2);
        w.WriteString(c.Units);
        w.WriteFloat(c.Default);
        break;
    }
    case ColumnKey::Table: {
        const auto& c = static_cast<const TTableColumn&>(column);
        w.WriteString(kFlexColumn2);
        w.WriteListBegin();
        for (const TIntWrapper& entry : c.Templates)
            w.WriteInteger(TemplateIdentifier(entry));
        w.WriteListEnd();
        break;
    }
    case ColumnKey::String: {
        const auto& c = static_cast<const TStringColumn&>(column);
        w.WriteString(c.Default);
        // The width is written as a float and read back as a double.
        w.WriteFloat(static_cast<long double>(c.WidthInches));
        break;
    }
    }
}

void ReadTableTemplates(TTaggedReader& r, TGridTable& table, TTableColumn& column)
{
    column.Templates.clear();
    // The current form: a list of identifiers, each kept as an identifier. In any other case the
    // string read here is discarded and a position follows.
    if (r.ReadString() == kFlexColumn2) {
        for (std::int32_t id : r.ReadIntegerList())
            column.Templates.push_back({id, true});
        return;
    }
    // Older form: one position in the list of tables.
    const std::int32_t position = r.ReadInteger();
    // With no enum first column there is one template holding the position.
    auto* first = table.ColumnCount() > 0 ? dynamic_cast<TEnumColumn*>(&table.Columns(0)) : nullptr;
    if (!first) {
        column.Templates.push_back({position, false});
        return;
    }
    // One template per value name of the first column: the position each time for a hardwired
    // button, otherwise the identifiers 1 to n, so three names give 1, 2 and 3.
    for (int i = 0; i < static_cast<int>(first->ValueNames.size()); ++i)
        column.Templates.push_back(table.HardwiredButton ? TIntWrapper {position, false}
                                                         : TIntWrapper {i + 1, true});
}

void ReadColumnSettings(TTaggedReader& r, TGridTable& table, TColumn& column)
{
    column.Headings() = r.ReadStringList();
    column.Visible = r.ReadBoolean();
    column.Grouped = r.ReadBoolean();
    switch (column.Key()) {
    case ColumnKey::Enum:
        static_cast<TEnumColumn&>(column).ValueNames = r.ReadStringList();
        break;
    case ColumnKey::Int: {
        auto& c = static_cast<TIntColumn&>(column);
        c.Default = r.ReadInteger();
        c.Minimum = r.ReadInteger();
        c.Maximum = r.ReadInteger();
        break;
    }
    case ColumnKey::Float: {
        auto& c = static_cast<TFloatColumn&>(column);
        c.TopDepth = r.ReadBoolean();
        const QString marker = r.ReadString();
        // Without the marker, the string read was the older form's units, and that form stored no
        // default, so the default is 0.
        if (marker == kFloatColumn2) {
            c.Units = r.ReadString();
            c.Default = r.ReadFloat();
        } else {
            c.Units = marker;
            c.Default = 0.0L;
        }
        break;
    }
    case ColumnKey::Table:
        ReadTableTemplates(r, table, static_cast<TTableColumn&>(column));
        break;
    case ColumnKey::String: {
        auto& c = static_cast<TStringColumn&>(column);
        c.Default = r.ReadString();
        c.WidthInches = static_cast<double>(r.ReadFloat());
        break;
    }
    }
}

} // namespace

const ColumnFactory* TColumnTypeRegistry::Find(int key) const
{
    const auto found = factories_.find(key);
    // Unknown keys give null, which ReadColumns reports as an undefined class.
    return found == factories_.end() ? nullptr : &found->second;
}

void TColumnTypeRegistry::Reset()
{
    // Replaces the map with the five column kinds, each keyed by its ColumnKey value.
    factories_ = {
        {static_cast<int>(ColumnKey::Enum), Make<TEnumColumn>()},
        {static_cast<int>(ColumnKey::Int), Make<TIntColumn>()},
        {static_cast<int>(ColumnKey::Float), Make<TFloatColumn>()},
        {static_cast<int>(ColumnKey::Table), Make<TTableColumn>()},
        {static_cast<int>(ColumnKey::String), Make<TStringColumn>()},
    };
}

TColumnTypeRegistry& ColumnTypeRegistry()
{
    // One registry shared by all readers, created on first use.
    static TColumnTypeRegistry registry;
    return registry;
}

QByteArray WriteColumns(const TGridTable& table)
{
    TTaggedWriter w;
    w.WriteInteger(table.ColumnCount());
    for (int i = 0; i < table.ColumnCount(); ++i)
        WriteColumn(w, table.Columns(i));
    return w.Data();
}

void ReadColumns(TGridTable& table, const QByteArray& data)
{
    TTaggedReader r(data);
    // Columns read before a failure stay in the table; only the failing column is never added.
    table.ClearColumns();
    int count = 0;
    try {
        count = r.ReadInteger();
    } catch (const EEntryError&) {
        // A missing or unreadable count is reported with its own message.
        throw EReadError(msg::kColumnCount);
    }
    for (int i = 0; i < count; ++i) {
        try {
            const ColumnFactory* factory = ColumnTypeRegistry().Find(r.ReadInteger());
            if (!factory)
                throw EReadError(msg::kClassNotDefined);
            // The column is read completely before the table takes it, so a
            // failure leaves no partial column behind.
            std::unique_ptr<TColumn> column = (*factory)(&table);
            ReadColumnSettings(r, table, *column);
            table.AddColumn(std::move(column));
        } catch (const EEntryError& e) {
            // Any failure inside a column is rethrown as a read error that names the column index
            // and keeps the original message.
            throw EReadError(msg::CreatingColumn(i, e.message()));
        }
    }
    // Templates are normalized and the editor refreshed only after every column has been read
    // without error.
    table.NormalizeTemplates();
    table.RefreshEditor();
}

} // namespace kestro
