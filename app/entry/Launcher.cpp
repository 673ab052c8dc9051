/*
 * Passes program starts and desktop opens to the current launcher of the injection point, and
 * implements the recorder. With no current launcher, a request only logs a warning and returns
 * false.
 */
#include "Launcher.h"

#include <QtGlobal>

namespace kestro {

bool StartProgram(const QString& program, const QStringList& arguments)
{
    if (Launcher* current = Launchers::Current())
        return current->StartProgram(program, arguments);
    qWarning("Program start with no launcher: %s", qUtf8Printable(program));
    return false;
}

bool OpenWithDesktop(const QUrl& url)
{
    if (Launcher* current = Launchers::Current())
        return current->OpenWithDesktop(url);
    qWarning("Desktop open with no launcher: %s", qUtf8Printable(url.toString()));
    return false;
}

// Hands out the queued results in order. An empty queue answers true, so a request with nothing
// queued succeeds.
bool LauncherRecorder::NextResult()
{
    if (results_.empty())
        return true;
    const bool result = results_.front();
    results_.pop_front();
    return result;
}

bool LauncherRecorder::StartProgram(const QString& program, const QStringList& arguments)
{
    records_.push_back({program, arguments, {}});
    return NextResult();
}

bool LauncherRecorder::OpenWithDesktop(const QUrl& url)
{
    records_.push_back({{}, {}, url});
    return NextResult();
}

} // namespace kestro
