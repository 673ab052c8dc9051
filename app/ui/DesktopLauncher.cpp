/*
 * Implements Launcher with Qt: QProcess::startDetached for programs and QDesktopServices::openUrl
 * for documents and addresses, each reporting whether the start succeeded.
 */
#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace kestro {

bool TDesktopLauncher::StartProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool TDesktopLauncher::OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace kestro
