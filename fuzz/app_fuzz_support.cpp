#include "app_fuzz_support.h"

#include <QStandardPaths>

#include <clocale>

namespace kestro::fuzz {

void PrepareProgramState()
{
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

} // namespace kestro::fuzz
