#pragma once
// Error classes of the data-entry components. Each carries the exact text that
// the program shows to the user; the command level catches and shows it.

#include <QString>
#include <stdexcept>

namespace kestro {

// Base of every error the entry components raise: the message is the user text.
class EEntryError : public std::runtime_error {
public:
    explicit EEntryError(const QString& message) :
      std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// An entry could not be turned into a value (evaluator, cell text).
class EAssignError : public EEntryError {
public:
    using EEntryError::EEntryError;
};

// An arithmetic fault while evaluating (division by zero, overflow, a value
// outside a function's domain or an integer conversion). It is an assignment
// error too, so callers that only know EAssignError still catch it, but a
// numeric field shows its own text even where it would otherwise replace the
// evaluator's message by its integer message.
class EMathError : public EAssignError {
public:
    using EAssignError::EAssignError;
};

// Unit catalogue errors.
class eNameError : public EEntryError {
public:
    using EEntryError::EEntryError;
};

// Typed access to a cell of the wrong type.
class EInvalidCast : public EEntryError {
public:
    using EEntryError::EEntryError;
};

// Misuse of a grid table (row counts, indices, column layout).
class EGridError : public EEntryError {
public:
    using EEntryError::EEntryError;
};

// A column description could not be read from its stream.
class EReadError : public EEntryError {
public:
    using EEntryError::EEntryError;
};

// A file could not be opened, read or written, or its content is not what
// its reader expects (the word reader's messages).
class EInOutError : public EEntryError {
public:
    using EEntryError::EEntryError;
};

} // namespace kestro
