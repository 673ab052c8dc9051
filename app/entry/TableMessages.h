/*
 * Holds the fixed texts raised by the grid tables and by their stream reading, plus two helpers
 * that fill numbers or an inner message into a text.
 */
#pragma once
// Message texts of the grid tables, as the user (or the caller) sees them.

#include <QString>

namespace kestro::table_messages {

inline const QString kWrongType = QStringLiteral("Data of wrong type");
inline const QString kNotInteger = QStringLiteral("Entry must be an integer.");
inline QString Between(int minimum, int maximum)
{
    // Between(1, 10) gives "Entry must be between 1 and 10."
    return QStringLiteral("Entry must be between %1 and %2.").arg(minimum).arg(maximum);
}
inline const QString kValueNotInteger = QStringLiteral("Value must be an integer.");
inline const QString kTopDepthPartner =
    QStringLiteral("If column if a topdepth then the next column must be a float column");
inline const QString kMinRows = QStringLiteral("Value must be greater than 0");
inline const QString kIndexOutOfBounds = QStringLiteral("Index out of bounds");
inline const QString kRowNotInRange = QStringLiteral("Grid.Row not in valid range");

inline const QString kColumnCount = QStringLiteral("Error reading column count");
inline QString CreatingColumn(int index, const QString& inner)
{
    // The column index fills %1 and the inner message fills %2, so a read failure in column 2 ends
    // with that failure's own text.
    return QStringLiteral("Error occured when creating column %1: %2").arg(index).arg(inner);
}
inline const QString kClassNotDefined = QStringLiteral("Error Column Class not defined");
inline const QString kStreamRead = QStringLiteral("Stream read error");
inline const QString kInvalidValue = QStringLiteral("Invalid property value");

} // namespace kestro::table_messages
