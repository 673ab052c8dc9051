// The word reader: splitting lines into words, values and their messages,
// whole lines, the end of the file, line ends and the code page.

#include "CodePage.h"
#include "WordReader.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <functional>

namespace kestro {
namespace {

// Splits one line, given as Latin-1, into words.
QStringList Words(const char* line) { return SplitWords(QString::fromLatin1(line)); }

TEST(SplitWords, BlanksTabsAndControlCharacters)
{
    EXPECT_EQ(Words("  3   4.5\t7 "), (QStringList{"3", "4.5", "7"}));
    // The literal is written in two pieces so that the escape reads \x01 followed by b, not the
    // single hex escape \x01b. Control characters are stripped only at the ends of a word, not
    // inside it.
    EXPECT_EQ(Words("\t\x01 a\x01" "b \x02"), (QStringList{"a\x01" "b"})); // controls only trimmed at the ends
    EXPECT_EQ(Words("a\t \tb"), (QStringList{"a", "b"}));
    EXPECT_TRUE(Words("").isEmpty());
    EXPECT_TRUE(Words("   \t ").isEmpty());
}

// What a reading does with a text: the values it returns, or the message it
// raises. Every case runs twice, with CR LF and with LF line ends.
struct ReadCase {
    // Also used as the generated test name, so each case needs a unique name made of letters,
    // digits and underscores.
    const char* name;
    // SameWithEitherLineEnd builds the CR LF copy from this text by replacing every "\n".
    const char* text; // "\n" line ends
    // Reads from the reader and returns the outcome as text, so values and messages compare
    // against one string.
    std::function<QString(TWordReader&)> read;
    const char* result;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

// Builds a reader over the bytes and runs the case. An EInOutError becomes "error: " plus its
// message, while any other exception escapes and fails the test.
QString Outcome(const ReadCase& c, const QByteArray& bytes)
{
    TWordReader reader = TWordReader::FromBytes(bytes);
    try {
        return c.read(reader);
    } catch (const EInOutError& e) {
        return QStringLiteral("error: ") + e.message();
    }
}

class WordReading : public testing::TestWithParam<ReadCase> {};

TEST_P(WordReading, SameWithEitherLineEnd)
{
    const ReadCase& c = GetParam();
    QByteArray lf(c.text);
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(Outcome(c, lf).toStdString(), c.result) << "LF";
    EXPECT_EQ(Outcome(c, crlf).toStdString(), c.result) << "CR LF";
}

// Reads n reals and joins them with commas in shortest form, so 4.5 prints as "4.5". If a read
// throws, the values read so far are lost and only the error is reported.
QString Reals(TWordReader& r, int n)
{
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << QString::number(static_cast<double>(r.ReadReal()), 'g', QLocale::FloatingPointShortest);
    return values.join(u',');
}

QString Integers(TWordReader& r, int n)
{
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << QString::number(r.ReadInteger());
    return values.join(u',');
}

// The message for reading past the end of the data; several cases expect it word for word.
constexpr const char* kIncomplete = "error: This file either invalid or incomplete.";

INSTANTIATE_TEST_SUITE_P(Cases, WordReading, testing::Values(
    ReadCase{"ValuesAcrossLines",     "  3   4.5\t7 \n8\n",  [](TWordReader& r) { return Reals(r, 4); },    "3,4.5,7,8"},
    ReadCase{"IntegerWrittenAsReal",  "3.0 12 -7\n",          [](TWordReader& r) { return Integers(r, 3); }, "3,12,-7"},
    ReadCase{"IntegerWithFraction",   "1 2.5\n",              [](TWordReader& r) { return Integers(r, 2); },
             "error: Error on Line 1 Item 2\rAn integer was expected but not found."},
    ReadCase{"IntegerBeyond32Bits",   "\n3000000000\n",       [](TWordReader& r) { return Integers(r, 1); },
             "error: Error on Line 2 Item 1\rAn integer was expected but not found."},
    ReadCase{"Largest32BitInteger",   "2147483647 -2147483648\n", [](TWordReader& r) { return Integers(r, 2); },
             "2147483647,-2147483648"},
    ReadCase{"NotANumber",            "1\n2\n3\n4\n1 2 abc\n", [](TWordReader& r) { return Reals(r, 7); },
             "error: Error on Line 5 Item 3\rA floating point number was expected but not found."},
    ReadCase{"NanIsNoNumber",         "nan\n",                [](TWordReader& r) { return Reals(r, 1); },
             "error: Error on Line 1 Item 1\rA floating point number was expected but not found."},
    ReadCase{"InfIsNoNumber",         "inf\n",                [](TWordReader& r) { return Reals(r, 1); },
             "error: Error on Line 1 Item 1\rA floating point number was expected but not found."},
    ReadCase{"BeyondDoubleIsNoNumber", "1 1e999\n",           [](TWordReader& r) { return Reals(r, 2); },
             "error: Error on Line 1 Item 2\rA floating point number was expected but not found."},
    ReadCase{"NegativeBeyondDouble",  "-2e308\n",            [](TWordReader& r) { return Reals(r, 1); },
             "error: Error on Line 1 Item 1\rA floating point number was expected but not found."},
    ReadCase{"LargestDouble",         "1.7e308 1e-999\n",     [](TWordReader& r) { return Reals(r, 2); },    "1.7e+308,0"},
    ReadCase{"AsterisksAreNoNumber",  "******\n",             [](TWordReader& r) { return Reals(r, 1); },
             "error: Error on Line 1 Item 1\rA floating point number was expected but not found."},
    ReadCase{"CommaIsNoSeparator",    "1,5\n",                [](TWordReader& r) { return Reals(r, 1); },
             "error: Error on Line 1 Item 1\rA floating point number was expected but not found."},
    ReadCase{"BlankLinesAreSpace",    "1\n\n   \n\n2\n",       [](TWordReader& r) { return Reals(r, 2); },    "1,2"},
    ReadCase{"PastTheEnd",            "1 2\n",                [](TWordReader& r) { return Reals(r, 3); },    kIncomplete},
    ReadCase{"PastTheEndAgain",       "1\n",                  [](TWordReader& r) {
                 // The first read past the end is caught. A later read must still raise the same
                 // message rather than return a value.
                 try { r.ReadReal(); r.ReadReal(); } catch (const EInOutError&) {}
                 return QString::number(r.ReadInteger()); },                                                 kIncomplete},
    ReadCase{"EmptyFile",             "",                     [](TWordReader& r) { return Integers(r, 1); }, kIncomplete},
    ReadCase{"LinesThenValues",       "A\nB\n1 2\n",          [](TWordReader& r) {
                 // Whole lines can be read before switching to word reading on the next line.
                 QString out = r.ReadLine();
                 out += u',' + r.ReadLine();
                 return out + u',' + Integers(r, 2); },                                                     "A,B,1,2"},
    ReadCase{"RawLineKeepsBlanks",    "  two  words \n",      [](TWordReader& r) { return u'[' + r.ReadLine() + u']'; },
             "[  two  words ]"},
    ReadCase{"ReadLineSkipsTheRest",  "1 2 3\n4\n",           [](TWordReader& r) {
                 const int first = r.ReadInteger();
                 const QString line = r.ReadLine();
                 return line + u',' + QString::number(first) + u',' + Integers(r, 1); },                    "1 2 3,1,4"},
    ReadCase{"LastLineWithoutEnd",    "1\n2",                 [](TWordReader& r) {
                 // A last line without a line end still counts, so "1\n2" has two lines and both
                 // values can be read.
                 return QString::number(r.LineCount()) + u':' + Integers(r, 2); },                           "2:1,2"},
    ReadCase{"ReadLinePastTheEnd",    "A\n",                  [](TWordReader& r) { r.ReadLine(); return r.ReadLine(); },
             kIncomplete},
    ReadCase{"WordCountOfCurrentLine", "1 2 3\n4 5\n",        [](TWordReader& r) {
                 QString counts = QString::number(r.WordCount());
                 Integers(r, 4);
                 counts += u',' + QString::number(r.WordCount());
                 Integers(r, 1);
                 return counts + u',' + (r.AtEnd() ? u'E' : u'-'); },                                        "3,2,-"},
    ReadCase{"MoreValuesPastBlankLines", "1 2\n\n  \n3\n\n",   [](TWordReader& r) {
                 QString out;
                 for (int i = 0; i < 4; ++i) {
                     // HasMoreValues looks past blank lines. It answers yes before 1, 2 and 3,
                     // then no once only blank lines remain.
                     out += r.HasMoreValues() ? u'y' : u'n';
                     if (i < 3)
                         r.ReadInteger();
                 }
                 return out; },                                                                              "yyyn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordReader, EmptyFileIsOneLineWithoutWords)
{
    const TWordReader reader = TWordReader::FromBytes({});
    // Empty input counts as one line with no words and is not at the end. Reading a value from it
    // still raises the incomplete-file message, as the EmptyFile case shows.
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.WordCount(), 0);
    EXPECT_FALSE(reader.AtEnd());
}

TEST(WordReader, FileThatCannotBeOpenedNamesIt)
{
    QTemporaryDir dir;
    // A path inside a new temporary directory, so no file exists there.
    const QString path = dir.filePath(QStringLiteral("missing.ks6d"));
    try {
        TWordReader reader(path);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        // Opening a missing file throws EInOutError whose message contains the path.
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

TEST(WordReader, ReadsAFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("values.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is written with CR LF line ends, so the path constructor is checked against the
    // same line-end handling as FromBytes.
    file.write("Title\r\n1.5 2\r\n");
    file.close();
    TWordReader reader(file.fileName());
    EXPECT_EQ(reader.ReadLine(), QStringLiteral("Title"));
    // 1.5 is exactly representable, so an exact comparison is fine here.
    EXPECT_EQ(reader.ReadReal(), 1.5L);
    EXPECT_EQ(reader.ReadInteger(), 2);
}

// Latin-1 with the Windows-1252 characters in 0x80..0x9F.
TEST(CodePage, DecodesAndEncodesTheEightBitCharacters)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"Pile A-1", QStringLiteral("Pile A-1")},
        {"\x80 \x93q\x94 \x96", QString::fromUtf8("\u20AC \u201Cq\u201D \u2013")},
        {"\xE9t\xE9 \xB0", QString::fromUtf8("\u00E9t\u00E9 \u00B0")},
        {"\x81\x8D\x8F\x90\x9D", QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D")}, // free codes keep their number
    };
    // Each case is checked in both directions, so these bytes and characters must map one to one.
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeCodePage(c.bytes), c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(EncodeCodePage(c.text), c.bytes) << c.bytes.toHex().toStdString();
    }
    // Characters the code page does not have become "?", one per character.
    EXPECT_EQ(EncodeCodePage(QString::fromUtf8("\u0416 \u4E2D \U0001F600 \u0085")), QByteArray("? ? ? ?"));
}

TEST(CodePage, TheReaderDecodesLines)
{
    // ReadLine decodes through the code page and drops the CR LF, giving é and € from the bytes E9
    // and 80.
    TWordReader reader = TWordReader::FromBytes("Caf\xE9 \x80 5\r\n");
    EXPECT_EQ(reader.ReadLine(), QString::fromUtf8("Caf\u00E9 \u20AC 5"));
}

} // namespace
} // namespace kestro
