#pragma once
// The 8-bit code page of the program's text files: Latin-1, with the
// Windows-1252 characters (euro sign, typographic quotes, dashes, ...) in
// 0x80..0x9F, where Latin-1 has control codes. Project titles typed on other
// systems keep their characters as far as the code page has them.

#include <QByteArray>
#include <QString>

namespace kestro {

// Every byte is a character: 0x80..0x9F through the Windows-1252 table, the
// five codes that table leaves free as the control character of the same
// number, every other byte as its Latin-1 character.
QString DecodeCodePage(const QByteArray& bytes);

// The inverse of DecodeCodePage; a character the code page does not have
// becomes "?".
QByteArray EncodeCodePage(const QString& text);

} // namespace kestro
