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
#include <map>

namespace kestro {

class TGridTable;

QByteArray WriteColumns(const TGridTable& table);

// Replaces the table's columns (and rows) by those described. Raises
// EReadError: "Error reading column count", or "Error occured when creating
// column %d: %s" with the inner message of the failure.
void ReadColumns(TGridTable& table, const QByteArray& data);

// The column-type registry: the class that a registry key creates. It
// starts with the five column types above.
using ColumnFactory = std::function<std::unique_ptr<TColumn>(TGridTable*)>;

class TColumnTypeRegistry {
public:
    TColumnTypeRegistry() { Reset(); }
    void Register(int key, ColumnFactory factory) { factories_[key] = std::move(factory); }
    void Unregister(int key) { factories_.erase(key); }
    // The factory of a key; nullptr when the key is not registered.
    const ColumnFactory* Find(int key) const;
    // Back to the five column types.
    void Reset();

private:
    std::map<int, ColumnFactory> factories_;
};

// The registry the column stream reads with.
TColumnTypeRegistry& ColumnTypeRegistry();

} // namespace kestro
