#pragma once
// The word reader's messages, as the user sees them.

#include <QString>

namespace kestro::word_reader_messages {

inline constexpr const char* kIncomplete = "This file either invalid or incomplete.";
inline constexpr const char* kRealExpected = "A floating point number was expected but not found.";
inline constexpr const char* kIntegerExpected = "An integer was expected but not found.";

// "Error on Line 5 Item 3" CR and what was expected.
inline QString AtItem(int line, int item, const char* expected)
{
    return QStringLiteral("Error on Line %1 Item %2\r%3").arg(line).arg(item).arg(QLatin1String(expected));
}

} // namespace kestro::word_reader_messages
