#pragma once
// The expression evaluator behind every numeric entry: users may type
// arithmetic such as 2*(3+4) or sqrt(2) wherever a number is asked for.
//
// Intermediate results are carried as text in the general format with 18
// significant digits, so a compound expression is rounded to 18 digits after
// each step. Failures raise EAssignError (EMathError for arithmetic faults)
// whose message begins "Entry could not be evaluated:" and a carriage return.

#include <QString>

namespace kestro {

// Evaluates a whole entry: parentheses, signs, the operators ^ * / % & + - | =.
long double EvaluateExpression(const QString& text);

// Evaluates one operand: a number, a constant (pi, e), "$" hexadecimal, a
// factorial "x!" or a function name applied to an operand ("sqrt4", "sin-1").
long double EvaluateOperand(const QString& text);

// True when the text, lower-cased, is exactly a function name, "!" or "$".
bool IsFunctionName(const QString& text);

} // namespace kestro
