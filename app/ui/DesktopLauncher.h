#pragma once
// The program's launcher: a detached process started without a shell, and
// the desktop's default application for documents and web addresses.

#include "Launcher.h"

namespace kestro {

class TDesktopLauncher final : public Launcher {
public:
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    bool OpenWithDesktop(const QUrl& url) override;
};

} // namespace kestro
