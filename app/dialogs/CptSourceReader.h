#pragma once
// Reading a cone-penetration source file: the readings of a field CPT as a
// plain text file the user names in the CPT data window. The file holds
// HeaderLines lines that are skipped whole, then DataLines data lines; of
// each data line the first ColumnCount numbers are read (depth, qc, then
// values that are read and ignored) and the rest of the line is skipped.
// Values are read with the word reader: separated by blanks or tabs, "." as
// the decimal separator, blank lines passed over like blanks.
//
// Nothing is converted here: depth is in the project's length unit and qc in
// the file's own stress unit (the window multiplies it by Ua).
//
//   CptSourceReading r = ReadCptSourceBytes(bytes, {.DataLines = 4, .HeaderLines = 3, .ColumnCount = 3});
//   // r.Points: (qc as x, depth as y) of every data line read whole;
//   // r.Complete false and r.Error naming the line and item on a failure

#include "GraphLine.h"
#include "WordReader.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kestro {

// Limits of the layout, as the window's fields keep them.
inline constexpr int kCptMinDataLines = 2; // at most kMaxCptPoints (EngineLimits.h)
inline constexpr int kCptMaxHeaderLines = 50;
inline constexpr int kCptMinColumns = 2; // depth and qc
inline constexpr int kCptMaxColumns = 20;

struct CptSourceLayout {
    int DataLines = kCptMinDataLines;
    int HeaderLines = 0;
    int ColumnCount = kCptMinColumns;
};

struct CptSourceReading {
    // (qc as x, depth as y) of each data line read whole, in file order.
    std::vector<TFloatPoint> Points;
    bool Opened = false; // the file could be read at all
    bool Complete = false; // every data line was read
    // Why the reading stopped (the word reader's message, naming the line
    // and item, or why the file could not be read); empty when Complete.
    QString Error;
};

// Reads the data lines from a file already in the reader. Never throws for
// what the file holds: a file that ends early or a value that is not a number
// ends the reading with Complete false and the points read before it. A
// layout outside the limits above is brought into them first (the engine
// holds no more than kMaxCptPoints points).
CptSourceReading ReadCptSource(TWordReader& in, const CptSourceLayout& layout);

// The same from a file's content in memory (a fuzz target reads through this).
CptSourceReading ReadCptSourceBytes(const QByteArray& bytes, const CptSourceLayout& layout);

// The same from a file; one that cannot be opened or read leaves Opened
// false, with the reason in Error.
CptSourceReading ReadCptSourceFile(const QString& path, const CptSourceLayout& layout);

} // namespace kestro
