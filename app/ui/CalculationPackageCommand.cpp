/*
 * Adds the Calculation Package item to the File menu and runs it. The item is enabled only while
 * result graphs exist. A click first commits the active child, refuses a project without results
 * or changed since its run, asks for a PDF path, then writes the package and reports the page
 * count or the error.
 */
#include "CalculationPackageCommand.h"

#include "CalculationPackage.h"
#include "FileDialogs.h"
#include "MainForm.h"
#include "MessageLayer.h"
#include "ProjectFiles.h"

#include <QDate>
#include <QDir>
#include <QMenu>

namespace kestro {

namespace {

const QString kNoResults = QStringLiteral(
    "There are no results for a calculation package. Please, run the analysis first.");
const QString kChangedSinceRun = QStringLiteral(
    "The project was changed after its last run. Please, run the analysis again before making the "
    "calculation package.");

} // namespace

QAction* AddCalculationPackageCommand(TMainForm& form)
{
    const TMainActions& a = form.Actions();
    auto* item = new QAction(QStringLiteral("Calculation &Package..."), a.FileMenu);
    item->setObjectName(QStringLiteral("FilePackage"));
    const QList<QAction*> items = a.FileMenu->actions();
    const qsizetype saveAs = items.indexOf(a.FileSaveAs);
    // QList::value gives nullptr when Save As is the last item, and insertAction then appends. A
    // missing Save As gives index -1 + 1 = 0, so the item goes first.
    a.FileMenu->insertAction(items.value(saveAs + 1), item);
    item->setEnabled(form.GraphsAvailable());
    // The enabled state is refreshed each time the menu opens, since results can appear or go away
    // between openings.
    QObject::connect(a.FileMenu, &QMenu::aboutToShow, item,
                     [item, &form] { item->setEnabled(form.GraphsAvailable()); });
    QObject::connect(item, &QAction::triggered, &form, [&form] { CalculationPackageClick(form); });
    return item;
}

void CalculationPackageClick(TMainForm& form)
{
    // A child refusing to store (an invalid entry) stops the command before anything is checked.
    if (!form.CommitActiveChild())
        return;
    if (!form.GraphsAvailable()) {
        ShowInformation(kNoResults);
        return;
    }
    const TProject& project = form.Project();
    if (project.Changed()) {
        ShowInformation(kChangedSinceRun);
        return;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Calculation Package");
    request.filters = {{QStringLiteral("PDF (*.pdf)"), QStringLiteral("*.pdf")}};
    // The dialog starts on the project's data file with its extension changed to ".pdf".
    request.startPath = ChangeFileExt(project.Data().DataFileName, QStringLiteral(".pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<FileChoice> choice = ChooseFile(request);
    if (!choice)
        return;
    QString error;
    // A page count of 0 means nothing was written and error holds the reason.
    const int pages = WriteProjectPackage(project, choice->path, QDate::currentDate(), error);
    if (pages == 0)
        ShowInformation(QStringLiteral("The calculation package was not written: ") + error + QLatin1Char('.'));
    else
        ShowInformation(QStringLiteral("The calculation package %1 was written (%2 pages).")
                            .arg(QDir::toNativeSeparators(choice->path))
                            .arg(pages));
}

} // namespace kestro
