// KESTRO6: the interactive program.

#include "MainForm.h"
#include "MessageBoxes.h"
#include "QuitOnSignal.h"
#include "UnitCatalogue.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Oxbrin"));
    QApplication::setApplicationName(QStringLiteral("KESTRO"));
    QApplication::setApplicationVersion(QStringLiteral("2014.6.8"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestro 2014"));
    kestro::QuitOnTerminationSignals(&app);
    kestro::UnitCatalogue(); // built once at start

    kestro::TMessageBoxes boxes; // every message of the program opens a box
    const kestro::MessagePresenterScope messages(boxes);

    kestro::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
