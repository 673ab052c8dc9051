#pragma once
// The stored description of a table's columns (the custom property "Col" of
// a stored table), in the tagged encoding of TaggedStream.h:
//   integer column count; then per column: integer registry key, the heading
//   lines as a list of strings, Boolean visible, Boolean grouped, then by key
//   0 enum: list of value names;
//   1 int: default, minimum, maximum;
//   2 float: Boolean top-depth, "FLOATCOLUMN2", units, default (an older form
//     has the units string in place of the marker and default 0);
//   3 table: "FLEXCOLUMN2" and a list of template identifiers (-1 none); an
//     older form has another string and one position in the table list;
//   4 string: default text, display width in inches.
// Writing always produces the FLOATCOLUMN2 and FLEXCOLUMN2 forms.

#include "ColumnTypes.h"

#include <QByteArray>
#include <functional>

namespace kestro {

class TGridTable;

QByteArray WriteColumns(const TGridTable& table);

// Replaces the table's columns (and rows) by those described. Raises
// EReadError: "Error reading column count", or "Error occured when creating
// column %d: %s" with the inner message of the failure.
void ReadColumns(TGridTable& table, const QByteArray& data);

// The column-type registry: the class that a registry key creates.
using ColumnFactory = std::function<std::unique_ptr<TColumn>(TGridTable*)>;
void RegisterColumnType(int key, ColumnFactory factory);
void UnregisterColumnType(int key);

} // namespace kestro
