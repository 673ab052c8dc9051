// The column stream, ReadColumns: the stored description of a table's
// columns in the tagged encoding (TaggedStream.h), read into a table beside
// the project's own tables (a table column's templates refer to them).
//
// What must hold: a description that cannot be read raises EReadError and
// nothing else; one that can be read writes out and reads back to the same
// bytes; and the table it describes takes rows, values in its first column
// (which give table columns their sub-tables), text in the others and a unit
// switch, raising nothing but the grid's own errors.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

#include "ColumnStream.h"
#include "EntryErrors.h"
#include "ProjectTables.h"
#include "TaggedStream.h"

namespace kestro::fuzz {

namespace {

std::string Column(const std::function<void(TTaggedWriter&)>& write)
{
    TTaggedWriter w;
    write(w);
    return w.Data().toStdString();
}

// Runs one use of the table; the grid's own refusals (EEntryError) are
// answers, anything else reaches the fuzzer.
template <class F> void Try(F&& use)
{
    try {
        use();
    } catch (const EEntryError&) {
    }
}

// Gives the table rows and values and switches its units, as the program
// does with a table it has read.
void UseTable(TGridTable& table)
{
    Try([&] { table.SetRowCount(3); });
    if (table.ColumnCount() == 0)
        return;
    for (int row = 0; row < table.RowCount(); ++row)
        Try([&] { table.Cell(0, row).SetAsInteger(row + 1); });
    for (int column = 1; column < table.ColumnCount(); ++column)
        Try([&] { table.Columns(column).SetText(0, QStringLiteral("2.5")); });
    Try([&] { table.SetTableUnits(UnitSystem::SI); });
    Try([&] { table.SetRowCount(1); });
}

} // namespace

std::vector<std::string> Seeds()
{
    PrepareProgramState();
    TableRegistry().Reset();
    std::vector<std::string> seeds;
    {
        const auto tables = BuildProjectTables();
        for (const TGridTable* table : tables->All())
            seeds.push_back(WriteColumns(*table).toStdString());
    }
    // The older forms: a float column with its units in place of the marker,
    // and a table column holding one position in the list of tables.
    seeds.push_back(Column([](TTaggedWriter& w) {
        w.WriteInteger(1);
        w.WriteInteger(static_cast<int>(ColumnKey::Float));
        w.WriteStringList({QStringLiteral("Depth"), QStringLiteral("L2")});
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("L2"));
    }));
    seeds.push_back(Column([](TTaggedWriter& w) {
        w.WriteInteger(2);
        w.WriteInteger(static_cast<int>(ColumnKey::Enum));
        w.WriteStringList({QStringLiteral("Soil")});
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteStringList({QStringLiteral("Sand"), QStringLiteral("Clay")});
        w.WriteInteger(static_cast<int>(ColumnKey::Table));
        w.WriteStringList({QStringLiteral("Data")});
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral("FLEXCOLUMN"));
        w.WriteInteger(1);
    }));
    TableRegistry().Reset();
    return seeds;
}

std::vector<std::string> Dictionary()
{
    return {"FLOATCOLUMN2", "FLEXCOLUMN2", std::string("\x04\xff\xff\xff\x7f", 5), std::string("\x04\x00\x00\x00\x80", 5),
            std::string("\x0c\xff\xff\xff\xff", 5), std::string("\x01\x00", 2), "\x02\x7f", "\x02\x80", "\x03\xff\x7f",
            "\x06\x02L2", "\x06\x07" "F1/L2^2", std::string("\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xff\x7f", 11)};
}

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    // Each input starts from a fresh program: identifiers and positions of
    // the tables are the same every time.
    TableRegistry().Reset();
    {
        const auto projectTables = BuildProjectTables();
        TGridTable table;
        try {
            ReadColumns(table, Bytes({reinterpret_cast<const char*>(data), size}));
        } catch (const EReadError&) {
            table.ClearColumns();
        }
        const QByteArray written = WriteColumns(table);
        TGridTable copy;
        try {
            ReadColumns(copy, written);
        } catch (const EReadError& e) {
            Finding("a description written by WriteColumns does not read back: " + Text(e.message()));
        }
        if (WriteColumns(copy) != written)
            Finding("a description read back writes other bytes");
        UseTable(table);
    }
    TableRegistry().Reset();
    return 0;
}
