#pragma once
// Starting other programs and opening documents with the desktop, as an
// injection point like the message layer: the program installs a launcher
// that starts processes and asks the desktop (TDesktopLauncher, in the
// window layer); tests install a LauncherRecorder that records each request
// and answers with a queued result. Nothing here needs a screen, so dialog
// models can start the user's text editor too.

#include "InjectionPoint.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <vector>

namespace kestro {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program as a process of its own with exactly these arguments,
    // never through a shell. False when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a document (a local file or a web address) with the desktop's
    // default application. False when the desktop could not open it.
    virtual bool OpenWithDesktop(const QUrl& url) = 0;
};

bool StartProgram(const QString& program, const QStringList& arguments);
bool OpenWithDesktop(const QUrl& url);

// The current launcher. With none a request is logged and fails: nothing
// starts unseen.
using Launchers = InjectionPoint<Launcher>;
// Makes a launcher the current one for the scope's lifetime.
using LauncherScope = Launchers::Scope;

// Records every request while it lives instead of starting anything; each
// request takes the next queued result (success when nothing is queued).
class LauncherRecorder final : public Launcher {
public:
    struct Record {
        QString program; // empty for a desktop open
        QStringList arguments;
        QUrl url; // empty for a program start
    };

    LauncherRecorder() = default;
    LauncherRecorder(const LauncherRecorder&) = delete;
    LauncherRecorder& operator=(const LauncherRecorder&) = delete;

    bool StartProgram(const QString& program, const QStringList& arguments) override;
    bool OpenWithDesktop(const QUrl& url) override;

    void QueueResult(bool started) { results_.push_back(started); }
    const std::vector<Record>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    bool NextResult();

    std::vector<Record> records_;
    std::deque<bool> results_;
    LauncherScope scope_ {*this}; // last: current only once the recorder is complete
};

} // namespace kestro
