#pragma once
// Spreadsheet column letters: 1 A .. 26 Z, 27 AA .. 702 ZZ, 703 AAA and on
// to 16384 XFD, the last column a worksheet has.

#include <QString>

namespace kestro {

inline constexpr int WorksheetColumnCount = 16384;
inline constexpr int WorksheetRowCount = 1048576;

// The letters of column `column` (1-based); empty outside 1..16384.
QString ColumnLetters(int column);

} // namespace kestro
