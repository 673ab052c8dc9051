// KESTRO6: the interactive program.
//
//   KESTRO6 [project]   opens the project file (".ks6d" appended to a name
//                       without one); --help and --version answer on the console.

#include "DesktopLauncher.h"
#include "MainForm.h"
#include "MessageBoxes.h"
#include "ModalRunner.h"
#include "ProjectNames.h"
#include "QtFileDialogs.h"
#include "QuitOnSignal.h"
#include "UnitCatalogue.h"

#include <runner/version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Oxbrin"));
    QApplication::setApplicationName(QStringLiteral("KESTRO"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        kestro::runner::kVersionText.data(), static_cast<qsizetype>(kestro::runner::kVersionText.size())));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestro 2014"));
    // The installed menu entry and icon (packaging/): the desktop ties the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestro"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kestro")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        kestro::ProgramTitle() +
        QStringLiteral(": axial capacity and load transfer of a driven pile in layered soil."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("project"),
        QStringLiteral("Project file to open (\".ks6d\" is added to a name without one)."),
        QStringLiteral("[project]"));
    parser.process(app); // --help and --version answer and end here

    kestro::QuitOnTerminationSignals(&app);
    kestro::UnitCatalogue(); // built once at start

    // What the program shows and starts goes through these; tests put their own in.
    kestro::TMessageBoxes boxes;
    const kestro::MessagePresenterScope messages(boxes);
    kestro::TQtFileDialogs fileDialogs;
    const kestro::FileDialogsScope files(fileDialogs);
    kestro::TQtModalRunner modalRunner;
    const kestro::ModalRunnerScope modal(modalRunner);
    kestro::TDesktopLauncher desktop;
    const kestro::LauncherScope launcher(desktop);

    kestro::TMainForm mainForm;
    mainForm.StartUp(parser.positionalArguments().value(0));
    mainForm.show();
    return QApplication::exec();
}
