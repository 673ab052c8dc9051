// The stored column description of a table: written and read back equal,
// the older forms, and each read error.

#include "ColumnStream.h"
#include "EntryErrors.h"
#include "ProjectTables.h"
#include "TaggedStream.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// Everything a column description holds, as text, to compare two tables.
std::string Describe(const TGridTable& t)
{
    std::string out;
    for (int i = 0; i < t.ColumnCount(); ++i) {
        const TColumn& c = t.Columns(i);
        out += std::to_string(static_cast<int>(c.Key())) + "|" + c.Headings().join("/").toStdString() + "|"
               + (c.Visible ? "v" : "-") + (c.Grouped ? "g" : "-");
        // Each dynamic_cast appends the fields of the class it matches; a column deriving from
        // more than one of these classes gets each part appended.
        if (auto* e = dynamic_cast<const TEnumColumn*>(&c))
            out += "|" + e->ValueNames.join(",").toStdString();
        if (auto* n = dynamic_cast<const TIntColumn*>(&c))
            out += "|" + std::to_string(n->Default) + "," + std::to_string(n->Minimum) + "," + std::to_string(n->Maximum);
        if (auto* f = dynamic_cast<const TFloatColumn*>(&c))
            out += std::string("|") + (f->TopDepth ? "top" : "") + "," + f->Units.toStdString() + ","
                   + std::to_string(static_cast<double>(f->Default));
        if (auto* s = dynamic_cast<const TStringColumn*>(&c))
            out += "|" + s->Default.toStdString() + "," + std::to_string(s->WidthInches);
        if (auto* tc = dynamic_cast<const TTableColumn*>(&c))
            for (const TIntWrapper& w : tc->Templates)
                out += "|" + std::to_string(w.Value) + (w.IsIdentifier ? "id" : "pos");
        out += "\n";
    }
    return out;
}

TEST(ColumnStream, WrittenAndReadBackEqual)
{
    // Each table is read back into an empty one; both the described contents and the rewritten
    // bytes must match, so writing is stable across a round trip.
    auto p = BuildProjectTables();
    for (TGridTable* original : {p->D.get(), p->tblDataSand.get(), p->tblDataSilt.get(), p->Sectionaldata.get(),
                                 p->SoilProfile.get()}) {
        TGridTable copy;
        ReadColumns(copy, WriteColumns(*original));
        EXPECT_EQ(Describe(copy), Describe(*original)) << original->Caption.toStdString();
        EXPECT_EQ(WriteColumns(copy), WriteColumns(*original));
    }
}

TEST(ColumnStream, AllTypesAndEncodings)
{
    TGridTable t;
    auto& e = t.Add<TEnumColumn>();
    e.Headings() = {"Kind"};
    e.ValueNames = {"one", "two"};
    auto& n = t.Add<TIntColumn>();
    n.Default = 300; // int16
    n.Minimum = -100000; // int32
    n.Maximum = 5;   // int8
    n.Grouped = true;
    auto& f = t.Add<TFloatColumn>();
    f.TopDepth = true;
    f.Units = "L2";
    // 1/3 has no exact binary form, so the exact comparison at the end holds only if the value is
    // written and read without rounding.
    f.Default = 1.0L / 3;
    t.Add<TFloatColumn>().Visible = false;
    auto& s = t.Add<TStringColumn>();
    s.Default = QString(300, u'x'); // a long string
    s.WidthInches = 1.25;
    auto& tc = t.Add<TTableColumn>();
    tc.Templates = {{46, true}, {-1, true}};
    TGridTable copy;
    ReadColumns(copy, WriteColumns(t));
    EXPECT_EQ(Describe(copy), Describe(t));
    EXPECT_EQ(static_cast<const TFloatColumn&>(copy.Columns(2)).Default, 1.0L / 3); // all 64 bits kept
}

// Builds a stream by hand, value by value.
struct Stream {
    // Each method writes one tagged value and returns *this, so a whole column stream can be
    // chained in one expression; Bytes returns everything written.
    TTaggedWriter w;
    Stream& I(int v) { w.WriteInteger(v); return *this; }
    Stream& S(const char* v) { w.WriteString(v); return *this; }
    Stream& B(bool v) { w.WriteBoolean(v); return *this; }
    Stream& F(long double v) { w.WriteFloat(v); return *this; }
    Stream& L(QStringList v) { w.WriteStringList(v); return *this; }
    Stream& Begin() { w.WriteListBegin(); return *this; }
    Stream& End() { w.WriteListEnd(); return *this; }
    QByteArray Bytes() const { return w.Data(); }
};

TEST(ColumnStream, OlderForms)
{
    // A float column whose string is its units (default 0), then an old
    // table column with one position: the first column being enumerated,
    // the templates are the identifiers 1, 2, 3 by value position.
    const QByteArray data = Stream()
        .I(3)
        .I(0).L({"Type"}).B(true).B(false).L({"a", "b", "c"})
        .I(2).L({"Depth"}).B(true).B(false).B(false).S("L2")
        .I(3).L({"Data"}).B(true).B(false).S("TABLECOLUMN").I(7)
        .Bytes();
    // In these streams each column is its key, its heading list and two booleans, then the values
    // of its type: for key 0 its value names, for key 2 the units string, for key 3 a tag string
    // and a position.
    TGridTable t;
    ReadColumns(t, data);
    ASSERT_EQ(t.ColumnCount(), 3);
    const auto& f = static_cast<const TFloatColumn&>(t.Columns(1));
    EXPECT_EQ(f.Units.toStdString(), "L2");
    EXPECT_EQ(f.Default, 0.0L);
    const auto& tc = static_cast<const TTableColumn&>(t.Columns(2));
    // Three templates, not one: the first column has the value names a, b and c, so the one stored
    // position yields the identifiers 1 to 3.
    ASSERT_EQ(tc.Templates.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tc.Templates[static_cast<std::size_t>(i)].IsIdentifier);
        EXPECT_EQ(tc.Templates[static_cast<std::size_t>(i)].Value, i + 1);
    }
    // With HardwiredButton every value uses the stored position.
    TGridTable h;
    // The flag must be set before reading: it changes how the same bytes are turned into
    // templates.
    h.HardwiredButton = true;
    ReadColumns(h, data);
    for (const TIntWrapper& w : static_cast<const TTableColumn&>(h.Columns(2)).Templates) {
        EXPECT_FALSE(w.IsIdentifier);
        EXPECT_EQ(w.Value, 7);
    }
}

TEST(ColumnStream, TemplateListsKeepTheirProperLength)
{
    // Five identifiers stored for a first column with 3 value names.
    const QByteArray data = Stream()
        .I(2)
        .I(0).L({"Type"}).B(true).B(false).L({"a", "b", "c"})
        .I(3).L({"Data"}).B(true).B(false).S("FLEXCOLUMN2").Begin().I(1).I(2).I(3).I(4).I(5).End()
        .Bytes();
    TGridTable t;
    ReadColumns(t, data);
    // Five identifiers are stored, but the first column has three value names, so the list is cut
    // to 3.
    EXPECT_EQ(static_cast<const TTableColumn&>(t.Columns(1)).Templates.size(), 3u);
}

struct ErrorCase {
    const char* name;
    QByteArray data;
    const char* message;
};

// Lets gtest print the case's name instead of the struct's raw bytes when a case fails.
std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.name; }

class StreamError : public testing::TestWithParam<ErrorCase> {};

TEST_P(StreamError, Message)
{
    TGridTable t;
    try {
        ReadColumns(t, GetParam().data);
        // Reached only when nothing was thrown; the message is then compared whole, not as a part.
        FAIL() << "read";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.message().toStdString(), GetParam().message);
    }
}

// Count errors name no column, while errors inside a column carry its zero-based index: in
// Truncated the integer column 0 reads whole and the stream ends inside column 1 after its
// headings.
INSTANTIATE_TEST_SUITE_P(Cases, StreamError, testing::Values(
    ErrorCase{"Empty", QByteArray(), "Error reading column count"},
    ErrorCase{"CountNotInteger", Stream().S("2").Bytes(), "Error reading column count"},
    ErrorCase{"UnknownKey", Stream().I(1).I(9).Bytes(),
              "Error occured when creating column 0: Error Column Class not defined"},
    ErrorCase{"Truncated", Stream().I(2).I(1).L({"N"}).B(true).B(false).I(0).I(0).I(9).I(1).L({"M"}).Bytes(),
              "Error occured when creating column 1: Stream read error"},
    ErrorCase{"WrongValue", Stream().I(1).I(2).L({"D"}).S("yes").Bytes(),
              "Error occured when creating column 0: Invalid property value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnStream, FailedReadLeavesNoPartialColumn)
{
    TGridTable t;
    const QByteArray data = Stream().I(2).I(1).L({"N"}).B(true).B(false).I(0).I(0).I(9).I(2).L({"D"}).Bytes();
    // ReadColumns keeps the columns completed before the throw instead of emptying the table.
    EXPECT_THROW(ReadColumns(t, data), EReadError);
    EXPECT_EQ(t.ColumnCount(), 1); // the complete first column only
}

TEST(ColumnStream, RegisteredTypes)
{
    // The registry is shared by every reader; key 4 is the string column's, so removing it makes
    // that column unreadable until a factory is registered again.
    TColumnTypeRegistry& types = ColumnTypeRegistry();
    types.Unregister(4);
    TGridTable source;
    source.Add<TStringColumn>();
    TGridTable t;
    EXPECT_THROW(ReadColumns(t, WriteColumns(source)), EReadError);
    types.Register(4, [](TGridTable* table) { return std::make_unique<TStringColumn>(table); });
    ReadColumns(t, WriteColumns(source));
    EXPECT_EQ(t.ColumnCount(), 1);
    // Removes the test's own factory before Reset, so the later reads use the built-in types.
    types.Unregister(4);
    types.Reset(); // the five types again
    // Reading into t a second time still leaves one column: the read replaces the earlier columns
    // rather than adding to them.
    ReadColumns(t, WriteColumns(source));
    EXPECT_EQ(t.ColumnCount(), 1);
}

} // namespace
} // namespace kestro
