// The program's settings: the text editor and the recent files in group
// "2014.6.8", read and written through QSettings.

#include "ProgramSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestro;

namespace {

// Each test works on its own INI file in a fresh temporary folder, so tests never share settings.
class ProgramSettings : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("KESTRO.conf")); }
    QSettings Store() const { return QSettings(Path(), QSettings::IniFormat); }
    // A failed assertion here ends only this helper, so the caller goes on with whatever was
    // written.
    void WriteFile(const QByteArray& text) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir_;
};

TEST_F(ProgramSettings, RoundTrip)
{
    TProgramSettings written;
    written.TextEditor = QStringLiteral("/usr/bin/my editor");
    written.RecentFiles.Add(QStringLiteral("/jobs/b.ks6d"));
    // The newest file added takes the first slot: a.ks6d, added after b.ks6d, is File1.
    written.RecentFiles.Add(QStringLiteral("/jobs/a.ks6d"));
    {
        // The writer's QSettings ends with this block, which writes its entries to the file before
        // the file is read back.
        QSettings store = Store();
        WriteProgramSettings(store, written);
    }
    QSettings store = Store();
    EXPECT_EQ(store.value(QStringLiteral("2014.6.8/Word Processor")).toString(), written.TextEditor);
    EXPECT_EQ(store.value(QStringLiteral("2014.6.8/File1")).toString(), QStringLiteral("/jobs/a.ks6d"));
    // Unused recent-file slots are still written, as empty strings, up to File10.
    EXPECT_EQ(store.value(QStringLiteral("2014.6.8/File3")).toString(),
              QString()); // empty entries are written
    EXPECT_TRUE(store.contains(QStringLiteral("2014.6.8/File10")));
    TProgramSettings read;
    ReadProgramSettings(store, read);
    EXPECT_EQ(read.TextEditor, written.TextEditor);
    for (int i = 0; i < kRecentFileCount; ++i)
        EXPECT_EQ(read.RecentFiles.At(i), written.RecentFiles.At(i)) << i;
}

// A file without the program's group leaves the editor and recent files exactly as they were.
TEST_F(ProgramSettings, MissingGroupChangesNothing)
{
    WriteFile("[other]\nFile1=/x.ks6d\n");
    TProgramSettings settings;
    settings.TextEditor = QStringLiteral("/usr/bin/vi");
    settings.RecentFiles.Add(QStringLiteral("/jobs/a.ks6d"));
    QSettings store = Store();
    ReadProgramSettings(store, settings);
    EXPECT_EQ(settings.TextEditor, QStringLiteral("/usr/bin/vi"));
    EXPECT_EQ(settings.RecentFiles.At(0), QStringLiteral("/jobs/a.ks6d"));
}

TEST_F(ProgramSettings, EmptyEditorKeepsTheOneKnown)
{
    // The key's space is stored as %20, as QSettings writes keys in INI files; the empty editor
    // value is ignored, while the recent list is replaced by the one file given.
    WriteFile("[2014.6.8]\nWord%20Processor=\nFile1=/jobs/b.ks6d\n");
    TProgramSettings settings;
    settings.TextEditor = QStringLiteral("/usr/bin/vi");
    QSettings store = Store();
    ReadProgramSettings(store, settings);
    EXPECT_EQ(settings.TextEditor, QStringLiteral("/usr/bin/vi"));
    EXPECT_EQ(settings.RecentFiles.At(0), QStringLiteral("/jobs/b.ks6d"));
    EXPECT_EQ(settings.RecentFiles.Count(), 1);
}

// When the store cannot be read, the editor and the recent list are both emptied rather than kept.
TEST_F(ProgramSettings, UnreadableStoreClearsEditorAndRecentFiles)
{
    // A section that is never closed: the store reports a format error.
    WriteFile("[2014.6.8\nWord%20Processor=/usr/bin/vi\nFile1=/jobs/a.ks6d\n");
    TProgramSettings settings;
    settings.TextEditor = QStringLiteral("/usr/bin/vi");
    settings.RecentFiles.Add(QStringLiteral("/jobs/old.ks6d"));
    QSettings store = Store();
    // Makes sure the unclosed section really gives a format error, so the test checks that path.
    ASSERT_NE(store.status(), QSettings::NoError);
    ReadProgramSettings(store, settings);
    EXPECT_EQ(settings.TextEditor, QString());
    EXPECT_EQ(settings.RecentFiles.Count(), 0);
}

TEST(ProgramSettingsStore, LivesInTheTestFolderDuringTests)
{
    // The test main switched Qt to its test folders: no test writes the user's settings.
    const std::unique_ptr<QSettings> store = OpenProgramSettings();
    EXPECT_TRUE(
        store->fileName().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
        << store->fileName().toStdString();
    EXPECT_TRUE(store->fileName().endsWith(QStringLiteral("Oxbrin/KESTRO.conf")))
        << store->fileName().toStdString();
    EXPECT_EQ(SettingsGroup(), QStringLiteral("2014.6.8"));
}

} // namespace
