// The export dialog offscreen: its texts and buttons, the list enabled and
// ticked from the Graphics menu's rules at each activation, Select All and
// Unselect All on enabled entries only, and Generate Excel File through the
// save dialog, the workbook writer and the desktop launcher (all answered by
// recorders).

#include "ColumnLetters.h"
#include "DlgExport.h"
#include "ExportSelection.h"
#include "ProjectFiles.h"
#include "mainform_test_support.h"
#include "xlsx_readback.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

namespace {

// The list's entries as strings: per entry "1" when enabled (ticked), else "0".
QString EnabledPattern(QListWidget* list)
{
    // Reads Qt::ItemIsEnabled from each entry's flags, building one character per entry in list
    // order.
    QString enabled;
    for (int i = 0; i < list->count(); ++i)
        enabled += (list->item(i)->flags() & Qt::ItemIsEnabled) ? '1' : '0';
    return enabled;
}

// '1' only for Qt::Checked; a partially checked entry counts as '0'.
QString TickedPattern(QListWidget* list)
{
    QString ticked;
    for (int i = 0; i < list->count(); ++i)
        ticked += list->item(i)->checkState() == Qt::Checked ? '1' : '0';
    return ticked;
}

} // namespace

class TestDlgExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test gets a fresh scene supplying the form, paths in a test folder and the recording
    // doubles (files, launcher, messages, modal). cleanup destroys it.
    void init() { scene_ = std::make_unique<MainFormScene>(); }
    void cleanup() { scene_.reset(); }

    void textsAndButtons();
    void enabling_data();
    void enabling();
    void selectAllAndUnselectAll();
    void tickingByHand();
    void activationReadsTheRulesAgain();
    void generate();
    void generateCancelled();
    void generateFails();
    void goldenResults_data();
    void goldenResults();
    void screenshot();

private:
    // A project pile.ks6d in the test folder; with results: they count as
    // loaded and its ".ks6p" exists.
    void Results(bool loaded, int printTZ = 1, int direction = 0)
    {
        TMainForm& form = *scene_->form;
        // The data file name fixes the project's path, which later yields pile.xlsx as the save
        // dialog's start path.
        form.Project().SetDataFileName(scene_->Path("pile.ks6d"));
        WriteAll(scene_->Path("pile.ks6p"), "plot");
        // These two values feed the enabling rules: PrintTZCurves 0 disables entry 8 (extra t-z),
        // and LoadDirection 1 (tension) disables entries 2 (tip) and 9 (Q-w).
        form.Project().Data().PrintTZCurves = printTZ;
        form.Project().Data().LoadDirection = direction;
        form.SetResultsLoaded(loaded);
    }

    // Each call builds a new dialog on the scene's form, owned by the caller.
    std::unique_ptr<TDlgExport> Dialog() { return std::make_unique<TDlgExport>(*scene_->form); }

    // Found by object name; the result is null when no such child exists.
    static QListWidget* List(QDialog& d) { return d.findChild<QListWidget*>("ListPlots"); }
    static QPushButton* ButtonOf(QDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }

    std::unique_ptr<MainFormScene> scene_;
};

void TestDlgExport::textsAndButtons()
{
    Results(true);
    const auto dialog = Dialog();
    QCOMPARE(dialog->objectName(), QString("DlgExport"));
    QCOMPARE(dialog->windowTitle(), QString("Export to Excel"));
    QCOMPARE(dialog->findChild<QLabel*>("LabelWrite")->text(),
             QString("The workbook is written to the file you choose. "));
    QCOMPARE(dialog->findChild<QLabel*>("LabelWait")->text(),
             QString("Please wait until all the data has been exported to Excel."));
    QCOMPARE(dialog->findChild<QLabel*>("LabelOpen")->text(),
             QString("It then opens with the desktop's default program for Excel files."));
    QCOMPARE(dialog->findChild<QLabel*>("LabelPlots")->text(), QString("Available Plots"));
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"ButtonSelectAll", "Select All"},
                   {"ButtonUnselectAll", "Unselect All"},
                   {"ButtonGenerate", "Generate Excel File"},
                   {"ButtonClose", "Close Window"}};
    for (const auto& b : buttons) {
        QPushButton* button = ButtonOf(*dialog, b.name);
        // Stops with the button's name before dereferencing a missing button.
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString(b.text));
    }
    QStringList captions;
    for (int i = 0; i < List(*dialog)->count(); ++i)
        captions << List(*dialog)->item(i)->text();
    // Ten entries; their order is what every pattern and every item index in these tests refers
    // to.
    QCOMPARE(captions,
             (QStringList {"Unit Skin Friction vs Depth", "Accumulated Skin Friction vs Depth",
                           "Tip Resistance vs Depth", "Total Capacity vs Depth", "Load Distribution",
                           "Combine Plot", "Axial Load vs Settlement", "Internally-Generated t-z Curves",
                           "Extra t-z curves at User Specified Depths", "Internally-Generated Q-w Curve"}));

    ButtonOf(*dialog, "ButtonClose")->click();
    // Close Window rejects the dialog.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestDlgExport::enabling_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("printTZ");
    QTest::addColumn<int>("direction");
    // In list order: USkin Skin Tip Total Load Combine Axial TZ ExtraTZ Qw.
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<bool>("generate");
    // clang-format off
    QTest::newRow("no results")      << false << 1 << 0 << "0000000000" << false;
    QTest::newRow("results")         << true  << 1 << 0 << "1111111111" << true;
    QTest::newRow("no extra t-z")    << true  << 0 << 0 << "1111111101" << true;
    QTest::newRow("tension")         << true  << 1 << 1 << "1101111110" << true;
    QTest::newRow("tension, no t-z") << true  << 0 << 1 << "1101111100" << true;
    // clang-format on
}

void TestDlgExport::enabling()
{
    QFETCH(bool, loaded);
    QFETCH(int, printTZ);
    QFETCH(int, direction);
    QFETCH(QString, enabled);
    QFETCH(bool, generate);
    Results(loaded, printTZ, direction);
    const auto dialog = Dialog();
    QCOMPARE(EnabledPattern(List(*dialog)), enabled);
    // When the dialog opens, every enabled entry is ticked and every disabled one is not.
    QCOMPARE(TickedPattern(List(*dialog)), enabled); // ticked exactly when enabled
    QCOMPARE(ButtonOf(*dialog, "ButtonGenerate")->isEnabled(), generate);
    // Select All cannot tick what is disabled.
    ButtonOf(*dialog, "ButtonSelectAll")->click();
    QCOMPARE(TickedPattern(List(*dialog)), enabled);
    QCOMPARE(ButtonOf(*dialog, "ButtonGenerate")->isEnabled(), generate);
}

void TestDlgExport::selectAllAndUnselectAll()
{
    Results(true, 1, 1); // tension: no tip resistance, no Q-w curve
    const auto dialog = Dialog();
    QListWidget* list = List(*dialog);
    ButtonOf(*dialog, "ButtonUnselectAll")->click();
    QCOMPARE(TickedPattern(list), QString("0000000000"));
    // Generate needs at least one ticked entry.
    QVERIFY(!ButtonOf(*dialog, "ButtonGenerate")->isEnabled());
    ButtonOf(*dialog, "ButtonSelectAll")->click();
    QCOMPARE(TickedPattern(list), QString("1101111110"));
    QVERIFY(ButtonOf(*dialog, "ButtonGenerate")->isEnabled());
}

void TestDlgExport::tickingByHand()
{
    Results(true, 1, 1);
    const auto dialog = Dialog();
    QListWidget* list = List(*dialog);
    ButtonOf(*dialog, "ButtonUnselectAll")->click();
    list->item(6)->setCheckState(Qt::Checked); // Axial Load vs Settlement
    QCOMPARE(TickedPattern(list), QString("0000001000"));
    QVERIFY(ButtonOf(*dialog, "ButtonGenerate")->isEnabled());
    // Even a tick set from code on a disabled entry is undone.
    list->item(2)->setCheckState(Qt::Checked); // tip resistance, disabled under tension: stays off
    QCOMPARE(TickedPattern(list), QString("0000001000"));
    list->item(6)->setCheckState(Qt::Unchecked);
    QVERIFY(!ButtonOf(*dialog, "ButtonGenerate")->isEnabled());
    // The dialog's selection follows the list, so after the last untick it holds no graphs.
    QCOMPARE(dialog->Selection().TickedGraphs().size(), size_t(0));
}

void TestDlgExport::activationReadsTheRulesAgain()
{
    // Through the hidden Graphics item, as the program shows it: the list
    // follows the rules when the dialog opens, whether or not the Graphics
    // menu has ever opened.
    Results(true, 1, 1);
    QString seen;
    // The modal double calls this in place of running the dialog, so the pattern is read at the
    // moment the dialog is shown.
    scene_->doubles.modal.OnRun = [&](QDialog& dialog) { seen = EnabledPattern(List(dialog)); };
    scene_->form->Actions().GraphExportExcel->trigger();
    QCOMPARE(seen, QString("1101111110"));

    // A second showing of one dialog reads the rules again.
    const auto dialog = Dialog();
    // Results are unloaded after the dialog was built; show() alone must bring the list to
    // all-disabled.
    scene_->form->SetResultsLoaded(false);
    dialog->show();
    QCOMPARE(EnabledPattern(List(*dialog)), QString("0000000000"));
    QVERIFY(!ButtonOf(*dialog, "ButtonGenerate")->isEnabled());
}

void TestDlgExport::generate()
{
    Results(true, 0, 0); // no extra t-z curves
    TProject& project = scene_->form->Project();
    // One curve of three points; point index 2 is (0.5, 120).
    project.Graphs().pltAxial.SetCurveCount(1);
    project.Graphs().pltAxial.SetPointCount(3);
    project.Graphs().pltAxial.Point(0, 2) = {0.5L, 120.0L};
    const auto dialog = Dialog();
    ButtonOf(*dialog, "ButtonUnselectAll")->click();
    List(*dialog)->item(6)->setCheckState(Qt::Checked); // Axial Load vs Settlement
    // Unit Skin Friction has no curves, yet it is still ticked to test an empty graph.
    List(*dialog)->item(0)->setCheckState(Qt::Checked); // Unit Skin Friction vs Depth (no curves)

    const QString chosen = scene_->Path("chosen.xlsx");
    // The queued path answers the next save dialog.
    scene_->doubles.files.QueueChoice(chosen);
    ButtonOf(*dialog, "ButtonGenerate")->click();

    const auto& requests = scene_->doubles.files.Requests();
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(requests[0].kind, FileDialogRequest::Kind::Save);
    QCOMPARE(requests[0].startPath, scene_->Path("pile.xlsx")); // the project's path with ".xlsx"
    QCOMPARE(requests[0].defaultSuffix, QString("xlsx"));
    QCOMPARE(requests[0].filters.at(0).patterns, QString("*.xlsx"));

    const XlsxReadback book(chosen);
    // Each exported graph gets a Page sheet, and a Plot sheet only if it has curves. Unit Skin,
    // first in list order, gets Page_1 and no Plot_1; Axial gets Page_2 and Plot_2.
    QCOMPARE(book.SheetNames(), (QStringList {"Legend", "Page_1", "Page_2", "Plot_2"}));
    const auto legend = book.Cells("Legend");
    QCOMPARE(legend.at("C3").text, QString("Unit Skin Friction vs Depth"));
    QCOMPARE(legend.at("C4").text, QString("Axial Load vs Settlement"));
    // Data rows start at row 6, so point index 2 lands in row 8. Its y, 120, sits in the second
    // column.
    QCOMPARE(book.Cells("Page_2").at("B8").text, QString("120"));

    const auto& opened = scene_->doubles.launcher.Records();
    QCOMPARE(opened.size(), size_t(1));
    QCOMPARE(opened[0].url, QUrl::fromLocalFile(chosen));
    QVERIFY(scene_->doubles.messages.Records().empty());

    // Written, but the desktop has no program for it: said, and the file stays.
    scene_->doubles.files.QueueChoice(chosen);
    // Same dialog, same path, but this time the launcher reports failure. One message names the
    // native path, and the written file is kept.
    scene_->doubles.launcher.QueueResult(false);
    ButtonOf(*dialog, "ButtonGenerate")->click();
    QCOMPARE(scene_->doubles.messages.Records().size(), size_t(1));
    QCOMPARE(scene_->doubles.messages.Records()[0].text,
             "The workbook was saved as " + QDir::toNativeSeparators(chosen) +
                 ", but no program could be found to open it.");
    QVERIFY(QFile::exists(chosen));
}

void TestDlgExport::generateCancelled()
{
    Results(true);
    const auto dialog = Dialog();
    scene_->doubles.files.QueueCancel();
    ButtonOf(*dialog, "ButtonGenerate")->click();
    QCOMPARE(scene_->doubles.files.Requests().size(), size_t(1));
    QVERIFY(scene_->doubles.launcher.Records().empty());
    // A cancelled save launches nothing and writes no default file.
    QVERIFY(!QFile::exists(scene_->Path("pile.xlsx")));
}

void TestDlgExport::generateFails()
{
    Results(true);
    const auto dialog = Dialog();
    // A path inside a folder that does not exist makes the write fail. The message puts the path
    // after a carriage return, and nothing is launched or left behind.
    const QString chosen = scene_->Path("missing folder/pile.xlsx");
    scene_->doubles.files.QueueChoice(chosen);
    ButtonOf(*dialog, "ButtonGenerate")->click();
    const auto& messages = scene_->doubles.messages.Records();
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0].kind, MessageKind::Information);
    QCOMPARE(messages[0].text,
             "Error creating output xlsx file. Usually a permissions error.\r" +
                 QDir::toNativeSeparators(chosen));
    QVERIFY(scene_->doubles.launcher.Records().empty()); // nothing to open
    QVERIFY(!QFile::exists(chosen));
}

void TestDlgExport::goldenResults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("enabled");
    // clang-format off
    QTest::newRow("compression") << "api-open-pipe-end-section-english" << "1111111111";
    // The tension project's pattern matches the "tension, no t-z" row of enabling.
    QTest::newRow("tension")     << "three-methods-tension-si"          << "1101111100";
    // clang-format on
}

// Results a run wrote (golden plot data files), loaded as the program loads
// them and exported whole: every enabled graph, its curves and points where
// the workbook says they are.
void TestDlgExport::goldenResults()
{
    QFETCH(QString, name);
    QFETCH(QString, enabled);
    const QString path = scene_->Path(name + ".ks6d");
    // The data file, CPT file and plot results are copied side by side under one base name, as
    // OpenProject expects to find them.
    for (const char* extension : {".ks6d", ".cpt", ".ks6p"})
        WriteAll(ChangeFileExt(path, extension),
                 ReadAll(QStringLiteral(KESTRO_TEST_DATA "/golden/") + name + QLatin1String(extension)));
    QVERIFY(scene_->form->OpenProject(path, ProjectLayout::Current));
    QVERIFY(scene_->form->ResultsLoaded());

    const auto dialog = Dialog();
    QCOMPARE(EnabledPattern(List(*dialog)), enabled);
    const QString chosen = scene_->Path("all.xlsx");
    scene_->doubles.files.QueueChoice(chosen);
    ButtonOf(*dialog, "ButtonGenerate")->click();
    QVERIFY(scene_->doubles.messages.Records().empty());

    const XlsxReadback book(chosen);
    const auto legend = book.Cells("Legend");
    const auto graphs = ExportableGraphs(scene_->form->Project().Graphs());
    // k counts exported graphs: graph k goes to Page_k and Plot_k, and to legend row k+2, so the
    // first is at C3.
    int k = 0;
    for (int i = 0; i < ExportableGraphCount; ++i) {
        if (enabled[i] != '1')
            continue;
        // Graphs are indexed by list position i, matching the enabled pattern.
        const TGraphPlot& graph = *graphs[static_cast<std::size_t>(i)];
        const QString page = "Page_" + QString::number(++k), row = QString::number(k + 2);
        QCOMPARE(legend.at("C" + row).text, graph.Caption);
        const auto cells = book.Cells(page);
        QCOMPARE(cells.at("B2").text, graph.XTitle());
        QCOMPARE(cells.at("B3").text, graph.YTitle());
        const auto chart = book.ChartOf("Plot_" + QString::number(k));
        QVERIFY2(graph.CurveCount() > 0 && graph.PointCount() > 0, qPrintable(graph.Caption));
        QVERIFY2(chart.has_value(), qPrintable(graph.Caption));
        QCOMPARE(int(chart->series.size()), graph.CurveCount());
        for (int c = 0; c < graph.CurveCount(); ++c) {
            const TLine& curve = graph.Curve(c);
            // Curve c takes columns 2c+1 (x) and 2c+2 (y), so curve 1 uses the third and fourth.
            // Its name is in row 4, and its points run from row 6 to last = 5 + PointCount; three
            // points fill rows 6 to 8.
            const QString x = ColumnLetters(2 * c + 1), y = ColumnLetters(2 * c + 2);
            const QString last = QString::number(5 + curve.PointCount());
            QCOMPARE(cells.at(x + "4").text, graph.DisplayName(curve));
            QCOMPARE(chart->series[static_cast<std::size_t>(c)].name, graph.DisplayName(curve));
            QCOMPARE(chart->series[static_cast<std::size_t>(c)].y, page + "!$" + y + "$6:$" + y + "$" + last);
            // The last point of each curve, as a number.
            const TFloatPoint& point = curve.Points.back();
            // The cell must hold a number, not text that merely looks like one.
            QVERIFY(cells.at(x + last).number);
            QCOMPARE(cells.at(x + last).text.toDouble(), double(point.x));
            QCOMPARE(cells.at(y + last).text.toDouble(), double(point.y));
        }
    }
    // One Legend sheet plus a Page and a Plot per graph; this holds because every enabled graph
    // was checked to have curves.
    QCOMPARE(book.SheetNames().size(), 1 + 2 * k);
    QCOMPARE(scene_->doubles.launcher.Records().size(), size_t(1));
}

void TestDlgExport::screenshot()
{
    Results(true, 1, 1);
    const auto dialog = Dialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QString out = qEnvironmentVariable("KESTRO_SCREENSHOTS");
    // The picture is saved only when KESTRO_SCREENSHOTS names a folder, while the grab itself is
    // checked on every run.
    if (!out.isEmpty())
        QVERIFY(dialog->grab().save(out + "/export-dialog.png"));
    QVERIFY(!dialog->grab().isNull());
}

QTEST_MAIN(TestDlgExport)
#include "tst_dlgexport.moc"
