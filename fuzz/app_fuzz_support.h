#pragma once
// What the fuzz targets of the interactive program share: the state of a
// fresh program (C locale, no settings touched) and QString views of inputs.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace kestro::fuzz {

// Called at the start of every input: the C locale and the test mode of
// Qt's standard paths, set once.
void PrepareProgramState();

QByteArray Bytes(std::string_view text);
std::string Text(const QString& text);
std::string Text(const QStringList& texts);

// Checks a message the word reader raised while reading a file of
// `lineCount` lines: its "end" message, or "Error on Line N ..." with N a
// line of the file. Anything else is a Finding.
void CheckWordReaderMessage(const QString& message, int lineCount);

} // namespace kestro::fuzz
