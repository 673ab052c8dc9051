#pragma once
// TDynamicLibrary: the analysis engine library bound at run time, one object
// per run, so that each run starts from a freshly loaded engine. It binds
// through the runner's EngineBinder, as the command-line runner does: the
// entry point is "_IKESTRO", else "IKESTRO".
//
//   TDynamicLibrary library(path);
//   library.Open();                                   // EFileNotFoundError, EInitError
//   auto entry = library.GetProc(QStringLiteral("_IKESTRO")); // EDLLNotOpenError
//   if (entry) callEngineFrom(library.Binder(), folder);

#include "runner/engine_binder.h"

#include <QString>
#include <stdexcept>

namespace kestro {

// Base of the errors of binding a library; the message is the user text.
class EDLLError : public std::runtime_error {
public:
    explicit EDLLError(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// The file exists but the loader refused it (not a library, a missing
// dependency, a failing initialiser).
class EInitError : public EDLLError {
public:
    EInitError() : EDLLError(QStringLiteral("Library failed to properly initialize")) { }
};

// No file at the library's path.
class EFileNotFoundError : public EDLLError {
public:
    EFileNotFoundError() : EDLLError(QStringLiteral("Library could not be located")) { }
};

// An export was asked of a library that is not open.
class EDLLNotOpenError : public EDLLError {
public:
    EDLLNotOpenError() : EDLLError(QStringLiteral("Library is not open")) { }
};

class TDynamicLibrary {
public:
    using EntryPoint = runner::EngineBinder::EntryPoint;

    TDynamicLibrary() = default;
    explicit TDynamicLibrary(const QString& fileName) : fileName_(fileName) { }
    ~TDynamicLibrary() = default; // the binder closes an open library
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    // Closes the library if it is open, then remembers the path.
    void SetFileName(const QString& fileName);
    const QString& FileName() const { return fileName_; }

    // Loads the library; nothing when it is open already. A missing file
    // raises EFileNotFoundError, a file the loader refuses EInitError (the
    // loader's own text goes to the log). A library that loads but has no
    // entry point of the engine is not kept: Open leaves it closed, says so
    // in the log, and GetProc then raises EDLLNotOpenError.
    void Open();
    // The address of an export: the binder takes only the engine's entry
    // point, so "_IKESTRO" and "IKESTRO" give it and any other name gives
    // none. Raises EDLLNotOpenError when the library is closed.
    EntryPoint GetProc(const QString& name) const;

    bool IsOpen() const { return binder_.isOpen(); }
    void Close() { binder_.close(); }

    // For runner::callEngineFrom. Precondition: IsOpen().
    const runner::EngineBinder& Binder() const { return binder_; }

private:
    QString fileName_;
    runner::EngineBinder binder_;
};

} // namespace kestro
