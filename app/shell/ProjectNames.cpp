/*
 * Derives the title-bar names from the version text and a project path, turns a command-line
 * argument into a project path, and picks a file's layout by its suffix.
 */
#include "ProjectNames.h"

#include <runner/version.h>

#include <QDir>
#include <QFileInfo>

namespace kestro {

QString ProgramTitle()
{
    const std::string_view version = runner::kVersionText;
    return QStringLiteral("KESTRO ") +
        QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size()));
}

QString ProjectDisplayName(const QString& dataFileName)
{
    const QFileInfo info(dataFileName);
    QString name = info.fileName();
    if (info.suffix().compare(QLatin1String("ks6d"), Qt::CaseInsensitive) == 0 && name.contains(u'.'))
        name.truncate(name.indexOf(u'.'));
    // A one-character name keeps its case: "p.ks6d" shows as "p".
    if (name.size() > 1)
        name[0] = name[0].toUpper();
    return name;
}

QString MainWindowTitle(const QString& dataFileName)
{
    return ProgramTitle() + QStringLiteral(" - ") + ProjectDisplayName(dataFileName);
}

QString CommandLineProjectPath(const QString& argument, const QString& currentFolder)
{
    QString path = argument;
    // Only the dots in the file name count: "dir.v2/Pile1" still gets ".ks6d".
    if (!QFileInfo(argument).fileName().contains(u'.'))
        path += QStringLiteral(".ks6d");
    // An absolute argument ignores currentFolder.
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
}

ProjectLayout LayoutOfFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("ksd"), Qt::CaseInsensitive) == 0
        ? ProjectLayout::Older
        : ProjectLayout::Current;
}

} // namespace kestro
