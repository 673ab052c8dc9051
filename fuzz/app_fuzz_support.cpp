/*
 * Sets up a fresh program state for each fuzz input, converts between Qt and standard strings, and
 * checks word reader messages.
 */
#include "app_fuzz_support.h"

#include "fuzz_target.h"

#include "WordReaderMessages.h"

#include <QStandardPaths>

#include <clocale>

namespace kestro::fuzz {

void PrepareProgramState()
{
    // A static local runs the setup once per process, though every input calls this.
    static const bool prepared = [] {
        std::setlocale(LC_ALL, "C");
        QStandardPaths::setTestModeEnabled(true);
        return true;
    }();
    (void)prepared;
}

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

std::string Text(const QString& text) { return text.toStdString(); }

std::string Text(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

void CheckWordReaderMessage(const QString& message, int lineCount)
{
    if (message == QLatin1String(word_reader_messages::kIncomplete))
        return;
    const QString prefix = QStringLiteral("Error on Line ");
    // Finding aborts, so an unknown message is never parsed further.
    if (!message.startsWith(prefix))
        Finding("an unknown message: " + Text(message));
    // The number before the first space; toInt gives 0 for a non-number, which is then out of
    // range and a finding.
    const int line = message.mid(prefix.size()).section(u' ', 0, 0).toInt();
    if (line < 1 || line > lineCount)
        Finding("a message naming line " + std::to_string(line) + " of " + std::to_string(lineCount));
}

} // namespace kestro::fuzz
