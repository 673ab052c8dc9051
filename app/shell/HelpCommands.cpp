/*
 * Finds the Help menu's documents and builds the update page address, opens either through the
 * desktop and shows a message on each failure. Documents are sought by file name in a fixed list
 * of folders, and the first hit wins. The update address comes from the build and gets the product
 * and version as query items.
 */
#include "HelpCommands.h"

#include "Launcher.h"
#include "MessageLayer.h"

#include <runner/version.h>

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#ifndef KESTRO_UPDATE_URL
// Empty by default, so BuiltUpdateAddress returns empty and OpenUpdatePage reports that no address
// was set.
#define KESTRO_UPDATE_URL ""
#endif

namespace kestro {

QString HelpDocumentFileName(HelpDocument document)
{
    switch (document) {
    case HelpDocument::Contents:
        return QStringLiteral("user-guide.html");
    case HelpDocument::UsersManual:
        return QStringLiteral("KESTRO 2014 Users Manual.pdf");
    case HelpDocument::TechnicalManual:
        return QStringLiteral("KESTRO Technical Manual.pdf");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QStringList HelpFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    // cleanPath folds the "../.." away: a program folder /usr/lib/kestro gives
    // /usr/share/doc/kestro.
    return {QDir::cleanPath(program.path()), QDir::cleanPath(program.filePath(QStringLiteral("doc"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../../share/doc/kestro")))};
}

QString FindHelpDocument(HelpDocument document, const QString& programFolder)
{
    const QString name = HelpDocumentFileName(document);
    for (const QString& folder : HelpFolders(programFolder)) {
        const QString path = QDir(folder).filePath(name);
        // isFile skips a folder that happens to carry the document's name.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool OpenHelpDocument(HelpDocument document, const QString& programFolder)
{
    const QString path = FindHelpDocument(document, programFolder);
    if (path.isEmpty()) {
        ShowInformation(QStringLiteral("The help document \"%1\" is not installed with the program.")
                            .arg(HelpDocumentFileName(document)));
        return false;
    }
    if (!OpenWithDesktop(QUrl::fromLocalFile(path))) {
        ShowInformation(QStringLiteral("The help document \"%1\" could not be opened.").arg(path));
        return false;
    }
    return true;
}

QUrl UpdatePageUrl(const QString& baseAddress)
{
    if (baseAddress.isEmpty())
        return {};
    QUrl url(baseAddress);
    // Because the query is built from the URL, it keeps any items the base address already has,
    // and the two new ones are appended after them.
    QUrlQuery query(url);
    const std::string_view version = runner::kVersionText;
    query.addQueryItem(QStringLiteral("product"), QStringLiteral("KESTRO"));
    query.addQueryItem(QStringLiteral("version"),
                       QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size())));
    url.setQuery(query);
    return url;
}

bool OpenUpdatePage(const QString& baseAddress)
{
    const QUrl url = UpdatePageUrl(baseAddress);
    if (url.isEmpty()) {
        ShowInformation(QStringLiteral("No address for updates was set when this program was built."));
        return false;
    }
    if (!OpenWithDesktop(url)) {
        ShowInformation(QStringLiteral("The update page \"%1\" could not be opened.").arg(url.toString()));
        return false;
    }
    return true;
}

QString BuiltUpdateAddress() { return QStringLiteral(KESTRO_UPDATE_URL); }

} // namespace kestro
