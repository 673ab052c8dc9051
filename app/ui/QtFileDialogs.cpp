/*
 * Turns a FileDialogRequest into a configured QFileDialog, and the user's pick into a FileChoice
 * holding the absolute path and the chosen filter; filter indexes count from one on both sides.
 */
#include "QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace kestro {

QString QtNameFilter(const FileFilter& filter)
{
    // "*.txt;*.acc" becomes "*.txt *.acc", so the bracketed form is "(*.txt *.acc)".
    const QString patterns = QString(filter.patterns).replace(u';', u' ');
    const QString bracketed = u'(' + patterns + u')';
    return filter.text.endsWith(bracketed) ? filter.text : filter.text + u' ' + bracketed;
}

std::optional<FileChoice> TQtFileDialogs::Choose(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    QStringList filters;
    for (const FileFilter& f : request.filters)
        filters << QtNameFilter(f);
    dialog.setNameFilters(filters);
    // An index out of range, including zero, leaves the filter selection to the dialog.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile); // asks before replacing a file
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A start path naming a folder opens that folder; any other path opens its parent folder with
    // the file name filled in, whether or not the file exists.
    const QFileInfo start(request.startPath);
    if (!request.startPath.isEmpty()) {
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // If the chosen filter is not in the list, filter 1 is reported.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return FileChoice {QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath(),
                       index < 0 ? 1 : index + 1};
}

} // namespace kestro
