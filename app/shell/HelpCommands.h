#pragma once
// The Help menu's documents and the update page. The documents ship with the
// program; each is opened with the desktop's viewer. A document that is not
// there gets a message naming it instead of a silent failure.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kestro {

enum class HelpDocument { Contents, UsersManual, TechnicalManual };

// The file name of a document (one table: the installation ships these).
QString HelpDocumentFileName(HelpDocument document);

// Where documents are looked for, in order: the program's folder, its "doc"
// folder, and the shared documents of an installation whose programs live in
// <prefix>/lib/kestro (<prefix>/share/doc/kestro).
QStringList HelpFolders(const QString& programFolder);

// The first existing copy of the document; empty when there is none.
QString FindHelpDocument(HelpDocument document, const QString& programFolder);

// Opens the document with the desktop's viewer. A missing document shows
// "The help document "<name>" is not installed with the program." and one
// the desktop cannot open "The help document "<path>" could not be opened.".
bool OpenHelpDocument(HelpDocument document, const QString& programFolder);

// The update page: the address set when the program was built, asked with
// the product and its version. Empty when no address was set.
QUrl UpdatePageUrl(const QString& baseAddress);

// Opens the update page in the browser; with no address set at build time
// "No address for updates was set when this program was built." is shown.
bool OpenUpdatePage(const QString& baseAddress);

// The address set at build time (CMake cache variable KESTRO_UPDATE_URL).
QString BuiltUpdateAddress();

} // namespace kestro
