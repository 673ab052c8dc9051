// The soil-pile profile window ("Elevation View") on the offscreen platform:
// opened from the main window's menu item and tool button, reading the
// project when entered, the depth under the mouse in its caption, a project
// without depth to draw, and Print into a PDF file when no printer is installed.
//
// The project: a 24 in pile of 50 ft with 5 ft of stick-up in sand 0-10 ft
// over clay 10-30 ft; extents 2.1 ft by 52.5 ft from -5.25 ft. The canvas is
// made 400 x 420 pixels, so one foot is 420 / 52.5 = 8 pixels and row 122 is
// the depth -5.25 + 122 / 8 = 10.0 ft.

#include "FileDialogs.h"
#include "MessageLayer.h"
#include "ProjectFileLayout.h"
#include "SideView.h"
#include "graph_image_support.h"
#include "mainform_test_support.h"

#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace kestro;

namespace {

const QSize kCanvas(400, 420);

void DescribePile(TProject& project)
{
    TProgramData& d = project.Data();
    d.UnitSystem = UnitSystem::English;
    d.Circular = true;
    d.OuterDiameter = 24.0L;
    d.TotalLength = 50.0L;
    d.StickupLength = 5.0L;
    d.TaperAngle = 0.0L;
    TGridTable& soil = *project.Tables().D;
    soil.SetRowCount(2);
    soil.Cell(kSoilTypeColumn, 0).SetAsInteger(kSand);
    soil.Cell(kBottomDepthColumn, 0).SetAsFloat(10.0L);
    soil.Cell(kSoilTypeColumn, 1).SetAsInteger(kClay);
    soil.Cell(kBottomDepthColumn, 1).SetAsFloat(30.0L);
}

} // namespace

class TestSideView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensFromTheMenuAndTheToolButton();
    void readsTheProjectWhenEntered();
    void showsTheDepthUnderTheMouse();
    void aProjectWithoutDepthDrawsNothingAndShowsNoDepth();
    void printsALandscapePdfPageWithoutAPrinter();

private:
    // Shows the window with its canvas made kCanvas; nullptr when it never got there.
    std::unique_ptr<TDlgSideView> Open(TProject& project)
    {
        auto view = std::make_unique<TDlgSideView>(project);
        view->HasPrinter = [] { return false; };
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        view->resize(view->size() + kCanvas - view->Canvas()->size());
        if (!QTest::qWaitFor([&] { return view->Canvas()->size() == kCanvas; }))
            return nullptr;
        return view;
    }
};

void TestSideView::opensFromTheMenuAndTheToolButton()
{
    testing::MainFormScene scene;
    DescribePile(scene.form->Project());
    for (const char* name : {"CompViewProfile", "BtnViewProfile"}) {
        QAction* item = scene.form->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(item != nullptr, name);
        item->trigger();
        auto* view = scene.form->findChild<TDlgSideView*>(QStringLiteral("DlgSideView"));
        QVERIFY2(view != nullptr, name);
        QCOMPARE(view->windowTitle(), QStringLiteral("Elevation View"));
        QCOMPARE(view->Profile().Layers.size(), std::size_t(2));
        view->close(); // freed, and built again on the next opening
        QTRY_VERIFY(scene.form->findChild<TDlgSideView*>(QStringLiteral("DlgSideView")) == nullptr);
    }
}

void TestSideView::readsTheProjectWhenEntered()
{
    TProject project;
    DescribePile(project);
    const auto view = Open(project);
    QVERIFY(view);
    QCOMPARE(view->Profile().Outline.front()[2].y(), 45.0);
    project.Data().TotalLength = 60.0L;
    QCOMPARE(view->Profile().Outline.front()[2].y(), 45.0); // read only when entered
    view->ChildEntered();
    QCOMPARE(view->Profile().Outline.front()[2].y(), 55.0);
}

void TestSideView::showsTheDepthUnderTheMouse()
{
    TProject project;
    DescribePile(project);
    const auto view = Open(project);
    QVERIFY(view);
    view->Canvas()->repaint();
    QVERIFY(!view->DrawingFailed());
    QTest::mouseMove(view->Canvas(), QPoint(200, 122));
    QTRY_COMPARE(view->windowTitle(), QStringLiteral("Elevation View  Depth: 10.0"));
    QTest::mouseMove(view->Canvas(), QPoint(100, 2)); // above the ground: the stick-up
    QTRY_COMPARE(view->windowTitle(), QStringLiteral("Elevation View  Depth: -5.0"));
}

void TestSideView::aProjectWithoutDepthDrawsNothingAndShowsNoDepth()
{
    // A new project's one empty layer (bottom 0) and a pile of no length:
    // no depth range to scale by.
    TProject project;
    DescribePile(project);
    project.Data().TotalLength = 0.0L;
    project.Data().StickupLength = 0.0L;
    project.Tables().D->SetRowCount(1);
    project.Tables().D->Cell(kBottomDepthColumn, 0).SetAsFloat(0.0L);
    const auto view = Open(project);
    QVERIFY(view);
    view->Canvas()->repaint();
    QVERIFY(view->DrawingFailed());
    QTest::mouseMove(view->Canvas(), QPoint(200, 122));
    QCoreApplication::processEvents();
    QCOMPARE(view->windowTitle(), QStringLiteral("Elevation View"));
}

void TestSideView::printsALandscapePdfPageWithoutAPrinter()
{
    TProject project;
    DescribePile(project);
    const auto view = Open(project);
    QVERIFY(view);
    QTemporaryDir folder;
    FileDialogRecorder files;
    files.QueueChoice(folder.filePath(QStringLiteral("profile.pdf")));
    MessageRecorder messages;
    view->findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
    QVERIFY(messages.Records().empty());
    QFile file(folder.filePath(QStringLiteral("profile.pdf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const testing::PdfFacts pdf(file.readAll());
    QVERIFY(pdf.IsPdf());
    QCOMPARE(pdf.Pages(), 1);
    QVERIFY(pdf.HasPageSize(792, 612)); // letter, landscape
    QVERIFY(pdf.HasTitle(QStringLiteral("Soil-Pile Profile")));
}

QTEST_MAIN(TestSideView)
#include "tst_sideview.moc"
