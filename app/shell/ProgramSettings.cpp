/*
 * Reads and writes the text editor and the recent-file list in a per-version group of the user's
 * native settings store. OpenProgramSettings opens that store, and the read and write functions
 * take it as a parameter.
 */
#include "ProgramSettings.h"

#include <runner/version.h>

#include <QSettings>

namespace kestro {

namespace {

const QString kTextEditorKey = QStringLiteral("Word Processor");

// Maps a 0-based entry to a 1-based key: entry 0 is "File1", entry 9 is "File10".
QString RecentKey(int i) { return QStringLiteral("File%1").arg(i + 1); }

} // namespace

QString SettingsGroup()
{
    const std::string_view version = runner::kVersionText;
    return QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size()));
}

std::unique_ptr<QSettings> OpenProgramSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Oxbrin"), QStringLiteral("KESTRO"));
}

void ReadProgramSettings(QSettings& store, TProgramSettings& settings)
{
    if (store.status() != QSettings::NoError) {
        settings.TextEditor.clear();
        settings.RecentFiles.Clear();
        return;
    }
    // Without this version's group, the settings keep the values they came in with.
    if (!store.childGroups().contains(SettingsGroup()))
        return;
    store.beginGroup(SettingsGroup());
    const QString editor = store.value(kTextEditorKey).toString();
    if (!editor.isEmpty())
        settings.TextEditor = editor;
    // Every entry is set, empty ones too, so the stored list replaces the whole list.
    for (int i = 0; i < kRecentFileCount; ++i)
        settings.RecentFiles.Set(i, store.value(RecentKey(i)).toString());
    store.endGroup();
}

void WriteProgramSettings(QSettings& store, const TProgramSettings& settings)
{
    store.beginGroup(SettingsGroup());
    store.setValue(kTextEditorKey, settings.TextEditor);
    for (int i = 0; i < kRecentFileCount; ++i)
        store.setValue(RecentKey(i), settings.RecentFiles.At(i));
    store.endGroup();
    store.sync(); // a failure shows in status(); the settings are not worth a message
}

} // namespace kestro
