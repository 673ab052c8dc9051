#pragma once
// The evaluator's message texts, as the user sees them.

#include <QString>

namespace kestro::evaluator_messages {

inline const QString kPrefix = QStringLiteral("Entry could not be evaluated:\r");

inline const QString kBlank = kPrefix + QStringLiteral("entry cannot be blank");
inline const QString kParentheses = kPrefix + QStringLiteral("() (parentheses) do not match");
inline const QString kInvalidExpression = kPrefix + QStringLiteral("invalid expression");
inline const QString kFactorial = kPrefix + QStringLiteral("! (factoral) applicable to integers only");
inline const QString kHex = kPrefix + QStringLiteral("invalid use of $ (hex function)");
inline const QString kInvalidCharacters = kPrefix + QStringLiteral("invalid character(s) in expression");

// Arithmetic faults, checked by the evaluator itself so that nothing infinite
// or undefined ever becomes a value of the project.
inline const QString kDivisionByZero = kPrefix + QStringLiteral("division by zero");
inline const QString kOverflow = kPrefix + QStringLiteral("numeric overflow");
inline const QString kDomain = kPrefix + QStringLiteral("argument out of range for the function");
inline const QString kIntegerRange = kPrefix + QStringLiteral("value too large for an integer");

} // namespace kestro::evaluator_messages
