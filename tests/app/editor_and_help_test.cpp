// The text-editor command and the help commands, through a recording
// launcher: what is started with which argument, and the messages when
// nothing can be started or a document is missing.

#include "HelpCommands.h"
#include "Launcher.h"
#include "MessageLayer.h"
#include "TextEditorCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace kestro;

namespace {

// With an empty editor, the desktop's default application opens the file by URL. started is both
// the outcome queued on the recorder and the value expected from EditTextFile.
struct EditorCase {
    const char* name;
    QString editor;
    QString file;
    bool started;
};

class TextEditor : public ::testing::TestWithParam<EditorCase> { };

TEST_P(TextEditor, StartsTheEditorWithTheFileAsItsOneArgument)
{
    const EditorCase& c = GetParam();
    MessageRecorder messages;
    LauncherRecorder launcher;
    // The recorder reports the queued outcome, so the failure cases run without a real program
    // being started.
    launcher.QueueResult(c.started);
    EXPECT_EQ(EditTextFile(c.editor, c.file), c.started);
    // Exactly one launch is recorded, whether it succeeds or fails.
    ASSERT_EQ(launcher.Records().size(), 1u);
    const LauncherRecorder::Record& r = launcher.Records()[0];
    if (c.editor.isEmpty()) {
        EXPECT_EQ(r.program, QString()); // the desktop's default application
        EXPECT_EQ(r.url, QUrl::fromLocalFile(c.file));
    } else {
        EXPECT_EQ(r.program, c.editor);
        // The spacesAndQuotes case puts spaces, quotes and a semicolon in the file name, and they
        // must arrive as one unchanged argument.
        EXPECT_EQ(r.arguments, QStringList {c.file}); // never split, never through a shell
    }
    // The message appears only when the launch fails, and it appears once.
    EXPECT_EQ(messages.Texts(),
              c.started ? QStringList()
                        : QStringList {QStringLiteral("An error occurred in running the Word Processor")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TextEditor, ::testing::Values(
    EditorCase{"editor",            "/usr/bin/gedit",          "/jobs/pile.ks6o",                   true},
    EditorCase{"spacesAndQuotes",   "/opt/My Editor/edit",     "/jobs/a \"b\" ; rm -rf c.ks6o",     true},
    EditorCase{"editorFails",       "/usr/bin/missing-editor", "/jobs/pile.ks6o",                   false},
    EditorCase{"desktopDefault",    "",                        "/jobs/pile one.ks6d",               true},
    EditorCase{"desktopFails",      "",                        "/jobs/pile.gwi",                    false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class HelpDocuments : public ::testing::Test {
protected:
    // A program folder inside an installation: <prefix>/lib/kestro.
    QString ProgramFolder() const { return prefix_.filePath(QStringLiteral("lib/kestro")); }
    // Creates an empty file with the document's file name, making any folders it needs; only the
    // file's existence matters. A failed ASSERT here ends only this helper, not the calling test.
    void Place(const QString& folder, HelpDocument document) const
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(HelpDocumentFileName(document)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Stands for the installation prefix. The folder and all files placed in it are removed with
    // the fixture.
    QTemporaryDir prefix_;
    MessageRecorder messages_;
    LauncherRecorder launcher_;
};

// Contents exists only in the shared folder. UsersManual exists both in the doc subfolder and in
// the program folder, and the program folder must win. TechnicalManual exists nowhere, so an empty
// string is expected.
TEST_F(HelpDocuments, FoundBesideTheProgramOrInTheSharedDocuments)
{
    const QString shared = prefix_.filePath(QStringLiteral("share/doc/kestro"));
    Place(shared, HelpDocument::Contents);
    Place(ProgramFolder() + QStringLiteral("/doc"), HelpDocument::UsersManual);
    Place(ProgramFolder(), HelpDocument::UsersManual); // the program's own folder comes first
    EXPECT_EQ(FindHelpDocument(HelpDocument::Contents, ProgramFolder()),
              QDir(shared).filePath(QStringLiteral("user-guide.html")));
    EXPECT_EQ(FindHelpDocument(HelpDocument::UsersManual, ProgramFolder()),
              QDir(ProgramFolder()).filePath(HelpDocumentFileName(HelpDocument::UsersManual)));
    EXPECT_EQ(FindHelpDocument(HelpDocument::TechnicalManual, ProgramFolder()), QString());

    // No outcome is queued here, yet the open is expected to succeed and to record one desktop
    // launch of the found file's URL.
    EXPECT_TRUE(OpenHelpDocument(HelpDocument::Contents, ProgramFolder()));
    ASSERT_EQ(launcher_.Records().size(), 1u);
    EXPECT_EQ(launcher_.Records()[0].url,
              QUrl::fromLocalFile(QDir(shared).filePath(QStringLiteral("user-guide.html"))));
    EXPECT_TRUE(messages_.Texts().isEmpty());
}

TEST_F(HelpDocuments, MissingDocumentGetsAMessage)
{
    // Nothing is placed, so no document is found: no launch is recorded and one message names the
    // missing file.
    EXPECT_FALSE(OpenHelpDocument(HelpDocument::TechnicalManual, ProgramFolder()));
    EXPECT_TRUE(launcher_.Records().empty());
    EXPECT_EQ(messages_.Texts(),
              QStringList {QStringLiteral(
                  "The help document \"KESTRO Technical Manual.pdf\" is not installed with the "
                  "program.")});
}

// The document exists but the desktop refuses it. Only part of the message text is checked.
TEST_F(HelpDocuments, DocumentTheDesktopCannotOpen)
{
    Place(ProgramFolder(), HelpDocument::Contents);
    launcher_.QueueResult(false);
    EXPECT_FALSE(OpenHelpDocument(HelpDocument::Contents, ProgramFolder()));
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains(QStringLiteral("could not be opened")))
        << messages_.Texts()[0].toStdString();
}

TEST(UpdatePage, AskedWithProductAndVersion)
{
    // Query items already in the address are kept, and product and version are added beside them.
    const QUrl url = UpdatePageUrl(QStringLiteral("https://updates.example/kestro?lang=en"));
    const QUrlQuery query(url);
    EXPECT_EQ(url.host(), QStringLiteral("updates.example"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("product")), QStringLiteral("KESTRO"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), QStringLiteral("2014.6.8"));

    MessageRecorder messages;
    LauncherRecorder launcher;
    EXPECT_TRUE(OpenUpdatePage(QStringLiteral("https://updates.example/kestro")));
    ASSERT_EQ(launcher.Records().size(), 1u);
    // The path of the configured address passes through unchanged.
    EXPECT_EQ(launcher.Records()[0].url.path(), QStringLiteral("/kestro"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST(UpdatePage, NoAddressSetGetsAMessage)
{
    MessageRecorder messages;
    LauncherRecorder launcher;
    // An empty address gives a message and no launch.
    EXPECT_FALSE(OpenUpdatePage(QString()));
    EXPECT_TRUE(launcher.Records().empty());
    EXPECT_EQ(messages.Texts(),
              QStringList {QStringLiteral("No address for updates was set when this program was built.")});
}

// No recorder exists in this test, so both calls are expected to return false, even for a program
// that would succeed if it really ran.
TEST(Launcher, NobodyInstalledStartsNothing)
{
    EXPECT_FALSE(StartProgram(QStringLiteral("/bin/true"), {}));
    EXPECT_FALSE(OpenWithDesktop(QUrl(QStringLiteral("https://example.org"))));
}

} // namespace
