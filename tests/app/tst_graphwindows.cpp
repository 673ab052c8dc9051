// The graph windows of the main window: each Graphics item and each of the
// three graph buttons shows the window of its graph (a TPlotForm made on
// first use, brought forward and restored from an icon afterwards, made
// anew after it was closed), with the graph's caption and the full ranges
// of the data it holds when the window is made.

#include "GraphPlot.h"
#include "PlotForm.h"
#include "PlotLegend.h"
#include "graph_image_support.h"
#include "mainform_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QtTest>

using namespace kestro;
using namespace kestro::testing;

class TestGraphWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { scene_.reset(); }

    void eachItemShowsItsGraph_data();
    void eachItemShowsItsGraph();
    void aWindowIsMadeOnceAndRestoredFromAnIcon();
    void aClosedWindowIsMadeAnewWithTheDataOfThatTime();
    void anOpenedProjectShowsItsResults();

private:
    QList<TPlotForm*> Windows() const;

    std::unique_ptr<MainFormScene> scene_;
    TMainForm* form_ = nullptr;
};

void TestGraphWindows::init()
{
    scene_ = std::make_unique<MainFormScene>();
    form_ = scene_->form.get();
    form_->resize(1000, 800);
    form_->show();
    // Results as if loaded: every result graph holds the sample depth graph.
    form_->Project().SetDataFileName(scene_->Path("pile.ks6d"));
    WriteAll(scene_->Path("pile.ks6p"), "plot");
    for (TGraphPlot* graph : form_->Project().Graphs().Results()) {
        const QString caption = graph->Caption;
        FillDepthGraph(*graph);
        graph->Caption = caption;
    }
    form_->SetResultsLoaded(true);
}

QList<TPlotForm*> TestGraphWindows::Windows() const
{
    QList<TPlotForm*> windows;
    for (QMdiSubWindow* sub : form_->MdiArea()->subWindowList())
        if (auto* window = qobject_cast<TPlotForm*>(sub->widget()))
            windows << window;
    return windows;
}

void TestGraphWindows::eachItemShowsItsGraph_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("unit skin friction") << "GraphUSkin"
                                        << "Unit Skin Friction vs Depth";
    QTest::newRow("skin friction") << "GraphSkin"
                                   << "Accumulated Skin Friction vs Depth";
    QTest::newRow("tip") << "GraphTip"
                         << "Tip Resistance vs Depth";
    QTest::newRow("total") << "GraphTotal"
                           << "Total Capacity vs Depth";
    QTest::newRow("load distribution") << "GraphLoad"
                                       << "Load Distribution";
    QTest::newRow("combined") << "GraphCombine"
                              << "Combine Plot";
    QTest::newRow("axial") << "GraphAxial"
                           << "Axial Load vs Settlement";
    QTest::newRow("t-z") << "GraphTZCurves"
                         << "Internally-Generated t-z Curves";
    QTest::newRow("extra t-z") << "GraphExtraTZ"
                               << "Extra t-z curves at User Specified Depths";
    QTest::newRow("Q-w") << "GraphQw"
                         << "Internally-Generated Q-w Curve";
    QTest::newRow("combined plot button") << "BtnCombinedPlot"
                                          << "Combine Plot";
    QTest::newRow("t-z curves button") << "BtnTZCurves"
                                       << "Internally-Generated t-z Curves";
    QTest::newRow("load vs. settlement button") << "BtnLoadSettlement"
                                                << "Axial Load vs Settlement";
}

void TestGraphWindows::eachItemShowsItsGraph()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    auto* action = form_->findChild<QAction*>(item);
    QVERIFY2(action != nullptr, qPrintable(item));
    action->trigger();
    const QList<TPlotForm*> windows = Windows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->windowTitle(), caption);
    QCOMPARE(windows[0]->Graph().Caption, caption);
    QCOMPARE(windows[0]->View().Full, (TAxisRanges {{0.0, 90.0}, {0.0, 60.0}}));
    QTRY_VERIFY(windows[0]->isVisible());
}

void TestGraphWindows::aWindowIsMadeOnceAndRestoredFromAnIcon()
{
    const TMainActions& a = form_->Actions();
    a.GraphCombine->trigger();
    a.GraphSkin->trigger();
    QCOMPARE(Windows().size(), 2);
    TPlotForm* combined = Windows()[0];
    QMdiSubWindow* sub = form_->MdiArea()->subWindowList()[0];
    sub->showMinimized();
    QVERIFY(sub->isMinimized());
    a.BtnCombinedPlot->trigger(); // the same graph: its window, restored and in front
    QCOMPARE(Windows().size(), 2);
    QCOMPARE(Windows()[0], combined);
    QVERIFY(!sub->isMinimized());
    QTRY_COMPARE(form_->MdiArea()->activeSubWindow(), sub);
}

void TestGraphWindows::aClosedWindowIsMadeAnewWithTheDataOfThatTime()
{
    ProjectGraphs& g = form_->Project().Graphs();
    form_->Actions().GraphTip->trigger();
    QCOMPARE(Windows().size(), 1);
    form_->MdiArea()->subWindowList()[0]->close();
    QTRY_COMPARE(Windows().size(), 0);
    g.pltTip.Point(0, 11) = {172.5L, 55.0L}; // new results: 0..180 by tens
    form_->Actions().GraphTip->trigger();
    QCOMPARE(Windows().size(), 1);
    QCOMPARE(Windows()[0]->View().Full.X, (TAxisRange {0.0, 180.0}));
}

void TestGraphWindows::anOpenedProjectShowsItsResults()
{
    // A golden project opened with its plot data file: the results loader
    // fills the graphs, the Graphics items show them.
    const QString name = QStringLiteral("three-methods-tapered-timber-english");
    for (const char* extension : {".ks6d", ".cpt", ".ks6p"})
        QVERIFY(QFile::copy(QStringLiteral(KESTRO_TEST_DATA "/golden/") + name + QLatin1String(extension),
                            scene_->Path(name + QLatin1String(extension))));
    QVERIFY(form_->OpenProject(scene_->Path(name + QStringLiteral(".ks6d")), ProjectLayout::Current));
    QVERIFY(form_->ResultsLoaded());
    form_->Actions().GraphSkin->trigger();
    QCOMPARE(Windows().size(), 1);
    TPlotForm* window = Windows()[0];
    QCOMPARE(window->windowTitle(), QStringLiteral("Accumulated Skin Friction vs Depth"));
    // The largest accumulated skin friction is 169.9 kips at depths to 45 ft.
    QCOMPARE(window->View().Full, (TAxisRanges {{0.0, 170.0}, {0.0, 50.0}}));
    QCOMPARE(window->Legend()->LineCount(), 4);
    QCOMPARE(window->Legend()->LineText(1), QStringLiteral("USACE *"));
}

QTEST_MAIN(TestGraphWindows)
#include "tst_graphwindows.moc"
