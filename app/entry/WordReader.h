#pragma once
// TWordReader: reads a whole text file of the program (project data file,
// plot data file, CPT files) into memory and hands it out value by value, as
// text, real or integer, or line by line. A value is a run of characters
// other than blanks and tabs; line ends and blank lines separate values like
// blanks. Every failure is an EInOutError whose message names the line and
// the item (the value's 1-based position in its line).
//
// Files are in the program's code page (CodePage.h); lines end with CR LF or
// LF. Numbers always use "." as the decimal separator.

#include "EntryErrors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestro {

// One line: its words in order and its text exactly as read (without the
// line end).
struct TWordContainer {
    QStringList Words;
    QString Raw;
};

class TWordReader {
public:
    // Reads the file; one that cannot be opened or read raises EInOutError.
    explicit TWordReader(const QString& fileName);
    // Reads a file's content already in memory.
    static TWordReader FromBytes(const QByteArray& bytes);

    // The next value. Past the last value of the file: EInOutError "This
    // file either invalid or incomplete.", again at every later read.
    QString ReadWord();
    // The next value as a number. Beyond the range of double ("1e999"),
    // "inf" and "nan" are not numbers.
    long double ReadReal();
    // The next value as a whole number within 32 bits ("12" and "12.0").
    int ReadInteger();
    // The raw text of the current line; the next read starts on the line
    // after it. Called after some values of a line were read, it returns that
    // line again and skips the rest of it.
    QString ReadLine();

    int WordCount() const; // words of the current line
    bool AtEnd() const; // no current line left
    // Whether ReadWord would find a value (blank lines are passed over).
    bool HasMoreValues() const;
    int LineCount() const { return static_cast<int>(lines_.size()); }

private:
    TWordReader() = default;
    void SplitIntoLines(const QByteArray& bytes);
    [[noreturn]] void ValueError(const char* expected) const;

    std::vector<TWordContainer> lines_;
    std::size_t line_ = 0; // current line, 0-based
    int word_ = 0; // next word within the current line, 0-based
};

// The words of a line: leading and trailing blanks and control characters
// removed, then split at each blank or tab.
QStringList SplitWords(const QString& line);

} // namespace kestro
