/*
 * Runs the export in order: a save dialog, then the workbook written to the chosen path, then the
 * desktop asked to open it. Cancelling or failing to write ends the run early with its own
 * outcome.
 */
#include "ExportCommand.h"

#include "FileDialogs.h"
#include "GraphWorkbook.h"
#include "Launcher.h"
#include "MessageLayer.h"
#include "ProjectFiles.h"

#include <QDir>
#include <QUrl>

namespace kestro {

QString DefaultWorkbookPath(const QString& projectDataFile)
{
    return ChangeFileExt(projectDataFile, QStringLiteral(".xlsx"));
}

ExportOutcome GenerateWorkbook(const std::vector<const TGraphPlot*>& graphs, const QString& projectDataFile)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save Excel Workbook");
    request.filters = {{QStringLiteral("Excel Workbook (*.xlsx)"), QStringLiteral("*.xlsx")}};
    request.startPath = DefaultWorkbookPath(projectDataFile);
    request.defaultSuffix = QStringLiteral("xlsx");
    const auto choice = ChooseFile(request);
    // No choice means the dialog was cancelled, so nothing is written or shown.
    if (!choice)
        return ExportOutcome::Cancelled;

    const QString path = choice->path;
    const WorkbookOutcome written = WriteGraphWorkbook(path, graphs);
    if (!written.Written) {
        // The writer's reason, then a carriage return and the path in the platform's separators.
        ShowInformation(written.Error + u'\r' + QDir::toNativeSeparators(path));
        return ExportOutcome::Failed;
    }
    // A failure to open still counts as Written, since the file is already saved; only a notice
    // follows.
    if (!OpenWithDesktop(QUrl::fromLocalFile(path)))
        ShowInformation(
            QStringLiteral("The workbook was saved as %1, but no program could be found to open it.")
                .arg(QDir::toNativeSeparators(path)));
    return ExportOutcome::Written;
}

} // namespace kestro
