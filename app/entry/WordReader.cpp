/*
 * Turns a file's bytes into a list of lines, each kept both as decoded text and as its words, and
 * hands values out through a cursor of line and word indices. ReadWord, ReadReal and ReadInteger
 * advance the word cursor and pass over lines whose words are used up. ReadLine moves the cursor
 * to the next line. HasMoreValues and WordCount look ahead without moving it.
 */
#include "WordReader.h"

#include "CodePage.h"
#include "FloatFormat.h"
#include "WordReaderMessages.h"

#include <QFile>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestro {

namespace msg = word_reader_messages;

namespace {

// Blanks and control characters, as trimmed from the ends of a line.
bool IsSpaceOrControl(QChar c) { return c.unicode() <= u' '; }

// Returns text.size() when only blanks and control characters remain.
qsizetype SkipSpace(const QString& text, qsizetype from)
{
    while (from < text.size() && IsSpaceOrControl(text[from]))
        ++from;
    return from;
}

} // namespace

QStringList SplitWords(const QString& line)
{
    // Only blanks and tabs end a word, so other control characters inside a line stay part of a
    // word, though a run of them right after a separator is skipped. Example: two blanks, 12, a
    // tab, a blank, 3.5 and a trailing CR give 12 and 3.5.
    qsizetype end = line.size();
    while (end > 0 && IsSpaceOrControl(line[end - 1]))
        --end;
    QStringList words;
    qsizetype pos = SkipSpace(line, 0);
    while (pos < end) {
        qsizetype stop = pos;
        while (stop < end && line[stop] != u' ' && line[stop] != u'\t')
            ++stop;
        words.append(line.mid(pos, stop - pos));
        pos = stop < end ? SkipSpace(line, stop + 1) : end;
    }
    return words;
}

TWordReader::TWordReader(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    // The read error is checked after readAll, which returns what it got without raising.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
    SplitIntoLines(bytes);
}

TWordReader TWordReader::FromBytes(const QByteArray& bytes)
{
    TWordReader reader;
    reader.SplitIntoLines(bytes);
    return reader;
}

void TWordReader::SplitIntoLines(const QByteArray& bytes)
{
    // A last line without its line end still counts; an empty file is one
    // line without words.
    qsizetype start = 0;
    // A file ending in a line end stops once start reaches the size, so no empty line follows it.
    // Example: a CR LF b gives lines a and b.
    do {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        // Only one CR directly before the LF, or before the end of the data, is removed.
        if (end > start && bytes[end - 1] == '\r')
            --end;
        TWordContainer line;
        line.Raw = DecodeCodePage(bytes.mid(start, end - start));
        line.Words = SplitWords(line.Raw);
        lines_.push_back(std::move(line));
        start = next;
    } while (start < bytes.size());
}

bool TWordReader::AtEnd() const { return line_ >= lines_.size(); }

bool TWordReader::HasMoreValues() const
{
    qsizetype word = word_;
    // The current line is searched from word_ on, later lines from their first word.
    for (std::size_t line = line_; line < lines_.size(); ++line, word = 0)
        if (word < lines_[line].Words.size())
            return true;
    return false;
}

int TWordReader::WordCount() const { return AtEnd() ? 0 : static_cast<int>(lines_[line_].Words.size()); }

QString TWordReader::ReadWord()
{
    // Lines without words between values are white space.
    while (!AtEnd() && word_ >= WordCount()) {
        ++line_;
        word_ = 0;
    }
    if (AtEnd())
        throw EInOutError(QString::fromLatin1(msg::kIncomplete));
    return lines_[line_].Words[word_++];
}

void TWordReader::ValueError(const char* expected) const
{
    throw EInOutError(msg::AtItem(static_cast<int>(line_) + 1, word_, expected));
}

long double TWordReader::ReadReal()
{
    // The test below is written as !(fabs <= max) so that NaN, for which the comparison is false,
    // is refused too.
    const std::optional<long double> value = ParseDecimal(ReadWord().toStdString());
    // The engine reads every value in double precision: a number beyond its
    // range (1e999) is no value of these files.
    if (!value || !(std::fabs(*value) <= std::numeric_limits<double>::max()))
        ValueError(msg::kRealExpected);
    return *value;
}

int TWordReader::ReadInteger()
{
    const std::optional<long double> value = ParseDecimal(ReadWord().toStdString());
    // 12.0 passes as whole; 12.5, inf and values outside the int32 range are refused before the
    // cast, whose result would otherwise be undefined.
    if (!value || !std::isfinite(*value) || std::trunc(*value) != *value || *value < INT32_MIN ||
        *value > INT32_MAX)
        ValueError(msg::kIntegerExpected);
    return static_cast<int>(*value);
}

QString TWordReader::ReadLine()
{
    if (AtEnd())
        throw EInOutError(QString::fromLatin1(msg::kIncomplete));
    // Returns the line the last value came from, because ReadWord leaves line_ on a used-up line
    // until the next read; blank lines are not passed over here.
    const QString raw = lines_[line_].Raw;
    ++line_;
    word_ = 0;
    return raw;
}

} // namespace kestro
