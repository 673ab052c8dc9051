// Run Analysis without a screen: whole runs of golden projects through the
// built engine library, and every way a run can stop, each leaving the
// library unbound, no hand-off file, the working directory and the cursor
// as they were, and no old results taken for new ones.

#include "EntryErrors.h"
#include "GrlweapFile.h"
#include "ProjectFiles.h"
#include "RunController.h"
#include "RunMessages.h"
#include "engine_library_support.h"
#include "project_test_support.h"
#include "runner/run_codes.h"

#include <QDir>
#include <gtest/gtest.h>

#include <clocale>

namespace kestro {
namespace {

using namespace kestro::project_testing;
namespace msg = run_messages;

// Builds a path under the golden test data folder, with the extension given with its dot; for
// example Golden("pile", ".ks6o") gives TestDataFolder() + "/golden/pile.ks6o".
QString Golden(const QString& name, const char* extension)
{
    return TestDataFolder() + QStringLiteral("/golden/") + name + QLatin1String(extension);
}

// Expected messages are built as Information records whose text comes from the run_messages
// constants, read as Latin-1.
MessageRecorder::Record Info(const char* text)
{
    return {MessageKind::Information, QString::fromLatin1(text)};
}

// Writes each record as its kind's integer value, a colon and the text, joined by " | "; used only
// in the failure output of ExpectMessages.
QString Describe(const std::vector<MessageRecorder::Record>& records)
{
    QStringList out;
    for (const auto& r : records)
        out << QString::number(static_cast<int>(r.kind)) + u':' + r.text;
    return out.join(QStringLiteral(" | "));
}

// Each test loads a project through ProjectFixture and runs it with hooks that record every
// wait-cursor change and window closing; the save goes through save_, so a test can make it throw,
// cancel or start a second run.
class RunFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        // work_ is the run work folder that ExpectCleanedUp later requires to be empty, so a
        // folder that could not be made would make that check meaningless.
        ASSERT_TRUE(work_.isValid());
        // Taken before any run, so ExpectCleanedUp can show that the controller put the current
        // directory back on every exit path.
        startFolder_ = QDir::currentPath();
        // The default save writes the project and reports success; tests replace save_ after the
        // hooks are built.
        save_ = [this] {
            project_.SaveToFile();
            return true;
        };
    }

    RunHooks Hooks()
    {
        RunHooks hooks;
        // Calls save_ through this rather than copying it, so a save_ assigned after Hooks()
        // returned still takes effect, as RunStartedWhileOneRunsIsRefused needs.
        hooks.Save = [this] { return save_(); };
        // Appends each on or off call, so a run that sets the wait cursor once and restores it
        // leaves {true, false}.
        hooks.SetWaitCursor = [this](bool on) { cursor_.push_back(on); };
        // Counts closings and notes the curve count at that moment; a count of 0 there, with
        // curves present after the run, shows the windows closed before results were loaded.
        hooks.CloseChildWindows = [this] {
            ++closed_;
            curvesWhenClosed_ = project_.Graphs().pltSkin.CurveCount();
        };
        // Defaults to the built engine library; the library and status tests replace LibraryPath
        // after calling Hooks().
        hooks.LibraryPath = EngineLibraryPath();
        hooks.WorkFolder = work_.path();
        return hooks;
    }

    // A fresh controller per call, so two calls share only the project and whatever the loaded
    // library keeps; Running() must be false after RunAnalysis returns, whatever way the run
    // stopped.
    RunOutcome Run(RunHooks hooks)
    {
        TRunController controller(project_, std::move(hooks));
        const RunOutcome outcome = controller.RunAnalysis();
        EXPECT_FALSE(controller.Running());
        return outcome;
    }
    RunOutcome Run() { return Run(Hooks()); }

    // What every run leaves: no run folder (so no hand-off file), the
    // working directory of before, the cursor put back.
    void ExpectCleanedUp() const
    {
        // Hidden entries count too, so a leftover run folder or hand-off file of any name fails
        // the check.
        EXPECT_TRUE(QDir(work_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        EXPECT_EQ(QDir::currentPath(), startFolder_);
        // names.dat is looked for both in the start folder and beside the project, as a run could
        // have written it relative to either.
        EXPECT_FALSE(QFile::exists(QDir(startFolder_).filePath(QStringLiteral("names.dat"))));
        EXPECT_FALSE(QFile::exists(PathOf("names.dat")));
        // Runs stopped before the wait cursor is set leave cursor_ empty and are not checked here;
        // any run that did set it must show exactly one on and then one off.
        if (!cursor_.empty()) {
            EXPECT_EQ(cursor_, (std::vector<bool> {true, false}));
        }
    }

    // Passes only when sizes match and each record has the same kind and text in the same order;
    // on failure both lists are printed through Describe.
    void ExpectMessages(const std::vector<MessageRecorder::Record>& expected) const
    {
        const auto& records = messages_.Records();
        bool same = records.size() == expected.size();
        for (std::size_t i = 0; same && i < records.size(); ++i)
            same = records[i].kind == expected[i].kind && records[i].text == expected[i].text;
        EXPECT_TRUE(same) << "got: " << Describe(records).toStdString()
                          << "\nwanted: " << Describe(expected).toStdString();
    }

    // Outputs of an earlier run beside the loaded project `name`.
    void PlaceOldOutputs(const QString& name)
    {
        // Copies the golden report and plot beside the project and writes a short .gwi, so a test
        // can tell whether a run removed, replaced or kept each one.
        for (const char* extension : {".ks6o", ".ks6p"})
            WriteBytes(ChangeFileExt(PathOf(name), QLatin1String(extension)),
                       ReadBytes(Golden(name, extension)));
        WriteBytes(ChangeFileExt(PathOf(name), QStringLiteral(".gwi")), "old\r\n");
    }

    // Looks for the file with the project's base name and the given extension, e.g. Exists(name,
    // ".gwi").
    bool Exists(const QString& name, const char* extension) const
    {
        return QFile::exists(ChangeFileExt(PathOf(name), QLatin1String(extension)));
    }

    QTemporaryDir work_;
    QString startFolder_;
    std::function<bool()> save_;
    std::vector<bool> cursor_;
    // closed_ counts CloseChildWindows calls; curvesWhenClosed_ stays -1 if no call was made.
    int closed_ = 0;
    int curvesWhenClosed_ = -1;
};

// ---- Golden projects through the engine library ----------------------------

class GoldenRun : public RunFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The test parameter is the golden project's base name, as listed in the instantiation below.
    QString Name() const { return QLatin1String(GetParam()); }
    // Path of an output of the loaded copy, the data file name with its extension swapped, e.g.
    // Output(".ks6p").
    QString Output(const char* extension) const { return ChangeFileExt(PathOf(Name() + ".ks6d"), extension); }

    void ExpectGoldenOutputs() const
    {
        // The report is compared after MaskVolatileLines on both sides, so only the lines it
        // leaves count; the plot file must match byte for byte.
        EXPECT_EQ(MaskVolatileLines(ReadBytes(Output(".ks6o"))).toStdString(),
                  MaskVolatileLines(ReadBytes(Golden(Name(), ".ks6o"))).toStdString());
        EXPECT_EQ(ReadBytes(Output(".ks6p")), ReadBytes(Golden(Name(), ".ks6p")));
    }
};

TEST_P(GoldenRun, WritesTheGoldenFilesAndLoadsThem)
{
    ASSERT_TRUE(LoadCopy(Golden(Name(), ".ks6d")));
    // Old outputs are placed first, so the files checked after the run must have been written by
    // it.
    PlaceOldOutputs(Name());
    const RunOutcome outcome = Run();
    EXPECT_TRUE(outcome.EngineCalled);
    EXPECT_EQ(outcome.Status, runner::kStatusOk);
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(true));
    ExpectMessages({Info(msg::kCompleted)});
    ExpectGoldenOutputs();
    // The GRLWEAP file of this run, from the results just loaded.
    const QByteArray gwi = ReadBytes(Output(".gwi"));
    // One line per result after 17 others; with ResultCount 34 the file would hold 51 newlines.
    EXPECT_EQ(gwi.count('\n'), 17 + project_.Data().ResultCount);
    EXPECT_EQ(project_.Data().GwiFileName, Output(".gwi"));
    EXPECT_GT(project_.Graphs().pltSkin.CurveCount(), 0);
    // The windows were closed before anything was loaded.
    EXPECT_EQ(closed_, 1);
    // Zero curves at closing time and more than zero now show the load came after the closing.
    EXPECT_EQ(curvesWhenClosed_, 0);
    EXPECT_EQ(cursor_, (std::vector<bool> {true, false}));
    ExpectCleanedUp();
}

TEST_P(GoldenRun, TwoRunsInOneProcessGiveTheSameFiles)
{
    ASSERT_TRUE(LoadCopy(Golden(Name(), ".ks6d")));
    // The first run's outputs are kept in memory so the second run, in the same process and with
    // the same library path, can be compared against them.
    ASSERT_EQ(Run().Status, runner::kStatusOk);
    const QByteArray report = ReadBytes(Output(".ks6o"));
    const QByteArray plot = ReadBytes(Output(".ks6p"));
    // The loader may keep the library loaded after it is closed; the engine
    // must start from its initial state all the same.
    ASSERT_EQ(Run().Status, runner::kStatusOk);
    EXPECT_EQ(MaskVolatileLines(ReadBytes(Output(".ks6o"))), MaskVolatileLines(report));
    EXPECT_EQ(ReadBytes(Output(".ks6p")), plot);
    ExpectMessages({Info(msg::kCompleted), Info(msg::kCompleted)});
    ExpectGoldenOutputs();
}

TEST_P(GoldenRun, SameFilesUnderADecimalCommaLocale)
{
    ASSERT_TRUE(LoadCopy(Golden(Name(), ".ks6d")));
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (tools/install-deps.sh makes it)";
    const RunOutcome outcome = Run();
    // Read before restoring the previous locale, so it shows what the run itself left behind.
    const std::string after = std::setlocale(LC_NUMERIC, nullptr);
    // Restored before the assertions, so a failing check does not leave the decimal-comma locale
    // for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(after, "de_DE.UTF-8") << "the user's locale is put back after the run";
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(true));
    ExpectGoldenOutputs();
    // The GRLWEAP file as the C locale formats it.
    EXPECT_EQ(ReadBytes(Output(".gwi")), FormatGrlweapFile(project_.Data()));
}

// The name generator turns '-' into '_', since gtest test names allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Golden, GoldenRun,
                         ::testing::Values("api-open-pipe-end-section-english",
                                           "closed-tension-user-area-table-si",
                                           "cpt-methods-layer-qc-tension-english", "cpt-methods-open-pipe-si",
                                           "three-methods-tapered-timber-english", "three-methods-tension-si",
                                           "usace-load-transfer-sand-si"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).replace(u'-', u'_').toStdString();
                         });

// ---- Runs that stop ---------------------------------------------------------

const QString kApiGolden = QStringLiteral("api-open-pipe-end-section-english");

// name labels the test and its printout; path is given to the hooks as LibraryPath.
struct LibraryCase {
    const char* name;
    QString path;
};
// Lets gtest print a case by its name rather than dumping the struct's bytes.
void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }

class UnboundLibrary : public RunFixture, public ::testing::WithParamInterface<LibraryCase> { };

// Each path fails to bind, so the engine is never called and ResultsLoaded stays empty, unlike a
// run that reached the engine, where it holds true or false.
TEST_P(UnboundLibrary, SaysSoAndKeepsTheOldResults)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    PlaceOldOutputs(kApiGolden);
    RunHooks hooks = Hooks();
    hooks.LibraryPath = GetParam().path;
    const RunOutcome outcome = Run(std::move(hooks));
    EXPECT_FALSE(outcome.EngineCalled);
    EXPECT_FALSE(outcome.ResultsLoaded.has_value());
    ExpectMessages({Info(msg::kInitFailed)});
    EXPECT_EQ(ReadBytes(ChangeFileExt(PathOf(kApiGolden), ".ks6p")), ReadBytes(Golden(kApiGolden, ".ks6p")));
    EXPECT_TRUE(Exists(kApiGolden, ".gwi"));
    // No cursor change and no window closing show the library is bound before either step.
    EXPECT_TRUE(cursor_.empty());
    EXPECT_EQ(closed_, 0);
    ExpectCleanedUp();
}

// Three ways to fail binding: a path that does not exist, a library without the entry point, and a
// project data file that is no library at all.
INSTANTIATE_TEST_SUITE_P(
    Libraries, UnboundLibrary,
    ::testing::Values(LibraryCase {"missing", QStringLiteral("/nonexistent/KESTRO2014_DLL.so")},
                      LibraryCase {"no_entry_point", QStringLiteral(KESTRO_LIBRARY_WITHOUT_ENTRY)},
                      LibraryCase {
                          "not_a_library",
                          QStringLiteral(KESTRO_TEST_DATA "/golden/api-open-pipe-end-section-english.ks6d")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFixture, InputStopOverOldResultsLoadsNothing)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    PlaceOldOutputs(kApiGolden);
    // Set to a non-zero count so the 0 after the run shows the old results were dropped.
    project_.Data().ResultCount = 34; // of the old results
    project_.Data().TotalLength = 200; // the soil profile ends at 90 ft
    const RunOutcome outcome = Run();
    EXPECT_EQ(outcome.Status, runner::kStatusInputStop);
    // false rather than empty: the engine ran and stopped on the input, and nothing was loaded.
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(false));
    // Status 1 brings only the completion message, the same as input_stop_without_report in the
    // status cases.
    ExpectMessages({Info(msg::kCompleted)});
    EXPECT_EQ(ReadBytes(ChangeFileExt(PathOf(kApiGolden), ".ks6p")), QByteArray()); // emptied by the engine
    // The old .gwi is removed and no new one is written, since no results were loaded.
    EXPECT_FALSE(Exists(kApiGolden, ".gwi"));
    EXPECT_TRUE(Exists(kApiGolden, ".ks6o")); // the report says why
    EXPECT_EQ(project_.Data().ResultCount, 0);
    EXPECT_EQ(closed_, 1);
    ExpectCleanedUp();
}

TEST_F(RunFixture, SaveThatFailsOrIsCancelledRunsNothing)
{
    struct Case {
        const char* name;
        std::function<bool()> save;
        std::vector<MessageRecorder::Record> messages;
    };
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    PlaceOldOutputs(kApiGolden);
    // A save that throws gives the plain save-failed message; one that returns false, or leaves
    // the project with the new-project name, stops the run without a message.
    const Case cases[] = {
        {"fails",
         []() -> bool { throw EInOutError(QStringLiteral("Cannot write file.")); },
         {{MessageKind::Plain, QString::fromLatin1(msg::kSaveFailed)}}},
        {"cancelled", [] { return false; }, {}},
        {"still without a name",
         [this] {
             project_.Data().DataFileName = kNewProjectName;
             return true;
         },
         {}},
    };
    for (const Case& c : cases) {
        // Messages are cleared per case, so each case's list is checked alone.
        messages_.Clear();
        save_ = c.save;
        const RunOutcome outcome = Run();
        EXPECT_FALSE(outcome.EngineCalled) << c.name;
        EXPECT_FALSE(outcome.ResultsLoaded.has_value()) << c.name;
        ExpectMessages(c.messages);
        ExpectCleanedUp();
    }
    // After all three cases the cursor was never touched and the old .gwi is still there, so each
    // stop came before any output was removed.
    EXPECT_TRUE(cursor_.empty());
    EXPECT_TRUE(Exists(kApiGolden, ".gwi"));
}

TEST_F(RunFixture, TaperTooSteepRunsNothing)
{
    ASSERT_TRUE(LoadCopy(Golden(QStringLiteral("three-methods-tapered-timber-english"), ".ks6d")));
    TProgramData& d = project_.Data();
    // These three values make a taper the run refuses before the engine; only the warning kind and
    // its closing phrase are checked.
    d.OuterDiameter = 12;
    d.TotalLength = 50;
    d.TaperAngle = 1;
    const RunOutcome outcome = Run();
    EXPECT_FALSE(outcome.EngineCalled);
    ASSERT_EQ(messages_.Records().size(), 1u);
    EXPECT_EQ(messages_.Records()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages_.Records()[0].text.contains(QStringLiteral("smaller than 0.573 degrees.")));
    ExpectCleanedUp();
}

TEST_F(RunFixture, PathTooLongForTheHandOffIsRefused)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    QString folder = dir_.path();
    // Grows the folder until its encoded name has at least 250 bytes, so with "/pile.ks6d" the
    // path reaches at least 260 bytes, above the 255 the message names.
    while (QFile::encodeName(folder).size() < 250)
        folder += QStringLiteral("/a-folder-with-a-long-name-for-the-path-test");
    ASSERT_TRUE(QDir().mkpath(folder));
    project_.SetDataFileName(folder + QStringLiteral("/pile.ks6d"));
    const RunOutcome outcome = Run();
    EXPECT_FALSE(outcome.EngineCalled);
    ASSERT_EQ(messages_.Records().size(), 1u);
    const QString text = messages_.Records()[0].text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("The files of this project cannot be handed to the analysis engine")));
    EXPECT_TRUE(text.contains(QStringLiteral("the engine takes at most 255"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/pile.ks6"))) << "names the path";
    // The project is saved before the length check refuses the run.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/pile.ks6d"))) << "saved all the same";
    ExpectCleanedUp();
}

TEST_F(RunFixture, FolderWithNonAsciiLetters)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    const QString folder = dir_.filePath(QStringLiteral("Pf\u00e4hle \u00dcberbau \u0141\u00f3d\u017a"));
    ASSERT_TRUE(QDir().mkpath(folder));
    project_.SetDataFileName(folder + QStringLiteral("/pile.ks6d"));
    const RunOutcome outcome = Run();
    EXPECT_EQ(outcome.Status, runner::kStatusOk);
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(true));
    ExpectMessages({Info(msg::kCompleted)});
    const QByteArray report = ReadBytes(folder + QStringLiteral("/pile.ks6o"));
    // The report gives the folder in the bytes QFile::encodeName makes of it, so those are the
    // bytes the run handed to the engine.
    EXPECT_TRUE(report.contains("Path to file locations      : " + QFile::encodeName(folder)));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/pile.ks6p")), ReadBytes(Golden(kApiGolden, ".ks6p")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/pile.gwi")));
    ExpectCleanedUp();
}

TEST_F(RunFixture, HandOffThatCannotBeWrittenRunsNothing)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    PlaceOldOutputs(kApiGolden);
    // A plain file, so a work folder below it cannot be created.
    WriteBytes(PathOf("a-file"), "not a folder");
    struct Case {
        const char* name;
        std::function<void(RunHooks&)> change;
    };
    const Case cases[] = {
        {"write fails",
         [](RunHooks& h) { h.WriteHandOff = [](auto&&...) { return std::string("disk full"); }; }},
        {"folder below a file", [this](RunHooks& h) { h.WorkFolder = PathOf("a-file/runs"); }},
    };
    for (const Case& c : cases) {
        messages_.Clear();
        RunHooks hooks = Hooks();
        c.change(hooks);
        const RunOutcome outcome = Run(std::move(hooks));
        EXPECT_FALSE(outcome.EngineCalled) << c.name;
        ExpectMessages({{MessageKind::Plain, QString::fromLatin1(msg::kHandOffFailed)}});
        // The old plot file is still there in both cases, so the hand-off is written before old
        // outputs are removed.
        EXPECT_TRUE(Exists(kApiGolden, ".ks6p")) << c.name;
        ExpectCleanedUp();
    }
}

TEST_F(RunFixture, OldOutputThatCannotBeRemovedRunsNothing)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    const QString plot = ChangeFileExt(PathOf(kApiGolden), QStringLiteral(".ks6p"));
    // The plot path is made a non-empty folder, so it cannot be removed the way an old output file
    // is.
    ASSERT_TRUE(QDir().mkpath(plot + QStringLiteral("/inside")));
    const RunOutcome outcome = Run();
    EXPECT_FALSE(outcome.EngineCalled);
    ASSERT_EQ(messages_.Records().size(), 1u);
    EXPECT_EQ(messages_.Records()[0].text, QString::fromLatin1(msg::kOldOutputKept).arg(plot));
    // The cursor was never set, so this check comes before the wait cursor.
    EXPECT_TRUE(cursor_.empty());
    ExpectCleanedUp();
}

TEST_F(RunFixture, RunStartedWhileOneRunsIsRefused)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    RunHooks hooks = Hooks();
    // The controller gets a copy of hooks whose Save reads save_ through this, so the assignment
    // just below still applies to it.
    TRunController controller(project_, hooks);
    std::optional<RunOutcome> inner;
    save_ = [&] {
        // Called while the outer run is saving, so the controller is already running and refuses;
        // the save then goes on and the outer run completes.
        inner = controller.RunAnalysis();
        project_.SaveToFile();
        return true;
    };
    const RunOutcome outcome = controller.RunAnalysis();
    ASSERT_TRUE(inner.has_value());
    EXPECT_FALSE(inner->EngineCalled);
    EXPECT_EQ(outcome.Status, runner::kStatusOk);
    // The refusal's message comes first, as it is given during the outer run's save, before the
    // completion.
    ExpectMessages({Info(msg::kReinitialize), Info(msg::kCompleted)});
    EXPECT_FALSE(controller.Running());
    ExpectCleanedUp();
}

TEST_F(RunFixture, GrlweapFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(LoadCopy(Golden(kApiGolden, ".ks6d")));
    // Only writes to the .gwi path throw; every other file is written as usual.
    project_.SetFileWriter([](const QString& path, QIODevice& file, const QByteArray& bytes) {
        if (path.endsWith(QStringLiteral(".gwi")))
            throw EInOutError(QStringLiteral("Cannot write file \"%1\".").arg(path));
        return file.write(bytes);
    });
    const RunOutcome outcome = Run();
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(true));
    const QString gwi = ChangeFileExt(PathOf(kApiGolden), QStringLiteral(".gwi"));
    // The error's text is reported after the completion as an Information message, while the
    // results stay loaded.
    ExpectMessages({Info(msg::kCompleted),
                    {MessageKind::Information, QStringLiteral("Cannot write file \"%1\".").arg(gwi)}});
    ExpectCleanedUp();
}

// ---- Statuses of a stand-in engine -------------------------------------------

struct StatusCase {
    const char* name;
    const char* project; // the stand-in answers the status its name asks for
    QString library;
    int status;
    bool noOutputMessage;
    bool unreadablePlot;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class EngineStatus : public RunFixture, public ::testing::WithParamInterface<StatusCase> { };

TEST_P(EngineStatus, MessagesAfterTheCompletion)
{
    const StatusCase& c = GetParam();
    // No golden project is loaded; only the data file name is set, which is what the engine
    // library reads.
    project_.SetDataFileName(PathOf(QLatin1String(c.project)));
    RunHooks hooks = Hooks();
    hooks.LibraryPath = c.library;
    const RunOutcome outcome = Run(std::move(hooks));
    EXPECT_EQ(outcome.Status, c.status);
    // false in every case: the engine ran but no results were loaded.
    EXPECT_EQ(outcome.ResultsLoaded, std::optional<bool>(false));
    std::vector<MessageRecorder::Record> expected;
    // Three is the most messages any case expects: completion, no output and unreadable results.
    expected.reserve(3);
    expected.push_back(Info(msg::kCompleted));
    if (c.noOutputMessage)
        expected.push_back({MessageKind::Information, QString::fromLatin1(msg::kNoOutput).arg(c.status)});
    if (c.unreadablePlot)
        expected.push_back(Info(msg::kResultsUnreadable));
    ExpectMessages(expected);
    EXPECT_FALSE(QFile::exists(ChangeFileExt(PathOf(QLatin1String(c.project)), QStringLiteral(".gwi"))));
    ExpectCleanedUp();
}

// Statuses 2 and 3 expect the no-output message with their number, 1 and 0 do not, and only
// KESTRO_WRITING_STAND_IN, with status 0, expects the unreadable-results message.
INSTANTIATE_TEST_SUITE_P(
    StandIns, EngineStatus,
    ::testing::Values(
        StatusCase {"input_error_without_report", "status-2.ks6d", KESTRO_STAND_IN_ENGINE, 2, true, false},
        StatusCase {"internal_error_without_report", "status-3.ks6d", KESTRO_STAND_IN_ENGINE, 3, true, false},
        StatusCase {"input_stop_without_report", "status-1.ks6d", KESTRO_STAND_IN_ENGINE, 1, false, false},
        StatusCase {"ok_without_plot_file", "status-0.ks6d", KESTRO_STAND_IN_ENGINE, 0, false, false},
        StatusCase {"ok_with_an_unreadable_plot_file", "pile.ks6d", KESTRO_WRITING_STAND_IN, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kestro
