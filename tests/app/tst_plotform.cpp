// The graph window on the offscreen platform, driven with the mouse: the
// values under the cursor in the caption, the rubber-band zoom and the right
// click that zooms out, dragging and double-clicking the legend, and the
// Plot menu's items, marks and toggles.
//
// The graph is the tests' depth graph (FillDepthGraph): three curves of 12
// points whose full ranges are 0..90 (x) and 0..60 (depth). The window's canvas is made 560 x 440 at
// 96 ppi with the Liberation fonts (fh 15), so its plot spans x 43..529
// (486 pixels, 90/486 per pixel) and y 59..409 (350 pixels, 60/350).

#include "FloatFormat.h"
#include "GraphFonts.h"
#include "GraphPlot.h"
#include "PlotCanvas.h"
#include "PlotForm.h"
#include "PlotLegend.h"
#include "PlotMenu.h"
#include "graph_fonts_support.h"
#include "graph_image_support.h"
#include "recording_paint_device.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QRubberBand>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace kestro;

namespace {

// The canvas size init fixes, so the pixel positions below map to the values in the header.
const QSize kCanvas(560, 440);
// Left, top, right, bottom: 486 pixels across and 350 down.
const TPixelBox kPlot {43, 59, 529, 409};
// The window title when no values are appended to it.
const QString kCaption = QStringLiteral("Tip Resistance vs Depth");

} // namespace

class TestPlotForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps anything the window stores away from the user's own locations.
        QStandardPaths::setTestModeEnabled(true);
        // The layout numbers depend on these fonts; a failure skips every test.
        QVERIFY(testing::UseLiberationFonts());
    }
    void init();
    // The form is deleted before the next init replaces the graph it was built over.
    void cleanup() { delete form_; }

    void opensWithTheFullRangesAndTheLegendInTheCorner();
    void captionShowsTheValuesUnderTheMouse_data();
    void captionShowsTheValuesUnderTheMouse();
    void rubberBandZoomsIn();
    void aRubberBandAHundredthWideZoomsToATwentieth();
    void aRubberBandWithoutWidthOrOutsideThePlotDoesNothing();
    void rightClickZoomsOutWithinTheFullRange();
    void legendIsDraggedAndKeptInsideTheWindow();
    void legendStaysInsideWhenTheWindowShrinks();
    void doubleClickOnALegendLineTogglesTheCurve();
    void plotMenuHoldsItsItemsInOrder();
    void plotMenuItemsDependOnTheGraph();
    void plotMenuChoicesSetTheGraph_data();
    void plotMenuChoicesSetTheGraph();
    void plotMenuCurveItemsToggleTheCurves();
    void itemsOfPrintingAndDialogsAreThereDoingNothing();
    void legendFontFollowsTheFontSize();
    void pictureLegendKeepsTheWindowLegendsPlace();
    void nothingHappensInAWindowBelowAnInch();

private:
    // Canvas coordinates, as the plot box uses.
    void MoveTo(QPoint p) { QTest::mouseMove(form_->Canvas(), p); }
    // Items are found by object name, so the checks do not depend on their texts.
    QAction* Item(const QString& name) const { return form_->findChild<QAction*>(name); }
    // Sending aboutToShow lets the menu refresh its checks, visibility and curve items as an
    // opening would, without showing it.
    void OpenMenu() const { emit form_->PlotMenu()->Menu().aboutToShow(); }

    std::unique_ptr<TGraphPlot> graph_;
    TPlotForm* form_ = nullptr;
    TPixelBox openingPlot_; // the plot area at the size the window opened with
    // The legend's geometry at opening, before init's resize.
    QRect openingLegend_;
};

void TestPlotForm::init()
{
    graph_ = std::make_unique<TGraphPlot>();
    testing::FillDepthGraph(*graph_);
    // Every increment, so actMarkers1 is checked at opening.
    graph_->Markers = 1;
    form_ = new TPlotForm(*graph_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // Read before the resize, to check where the legend first opened.
    openingPlot_ = form_->Canvas()->Layout().Plot;
    openingLegend_ = form_->Legend()->geometry();
    // Make the canvas exactly 560 x 440 whatever the menu bar's height.
    form_->resize(form_->size() + kCanvas - form_->Canvas()->size());
    // The resize arrives through events, so the size is polled.
    QTRY_COMPARE(form_->Canvas()->size(), kCanvas);
    QCOMPARE(form_->Canvas()->Ppi(), 96);
    // Confirms the plot box the header's arithmetic uses.
    QCOMPARE(form_->Canvas()->Layout().Plot, kPlot);
}

void TestPlotForm::opensWithTheFullRangesAndTheLegendInTheCorner()
{
    QCOMPARE(form_->windowTitle(), kCaption);
    // Depth 0..60 on the y axis; nothing is zoomed yet, so Shown equals Full.
    QCOMPARE(form_->View().Full, (TAxisRanges {{0.0, 90.0}, {0.0, 60.0}}));
    QCOMPARE(form_->View().Shown, form_->View().Full);
    QCOMPARE(graph_->LegendFont, kLegendFontPoints); // the legend's own size
    TPlotLegend* legend = form_->Legend();
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->LineCount(), 3);
    QCOMPARE(legend->LineText(0), QStringLiteral("FHWA *"));
    // It opened in the plot's bottom right corner, and stays where it was put
    // when the window grows.
    QCOMPARE(openingLegend_.right() + 1, openingPlot_.Right);
    QCOMPARE(openingLegend_.bottom() + 1, openingPlot_.Bottom);
    // The resize in init did not move it.
    QCOMPARE(legend->geometry(), openingLegend_);
    // The full ranges were read when the window opened; new data do not change them.
    graph_->Point(0, 11) = {500.0L, 500.0L};
    form_->resize(form_->size() + QSize(10, 10));
    QCOMPARE(form_->View().Full, (TAxisRanges {{0.0, 90.0}, {0.0, 60.0}}));
}

void TestPlotForm::captionShowsTheValuesUnderTheMouse_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("caption");
    const QString c = kCaption;
    // The plot's top left maps to the ranges' starts: depth grows downwards.
    QTest::newRow("top left corner") << QPoint(43, 59) << c + " X: 0 Y: 0";
    QTest::newRow("bottom right corner") << QPoint(529, 409) << c + " X: 90 Y: 60";
    // 286 - 43 = 243 pixels, 243 * 90/486 = 45; 234 - 59 = 175, 175 * 60/350 = 30.
    QTest::newRow("middle") << QPoint(286, 234) << c + " X: 45 Y: 30";
    // 100 pixels in: 100 * 90/486 = 18.518518..., 7 pixels down: 7 * 60/350 = 1.2.
    QTest::newRow("five significant digits") << QPoint(143, 66) << c + " X: 18.519 Y: 1.2";
    // x 5 lies left of 43, so it clamps to 0 while the depth is read as usual.
    QTest::newRow("left of the plot: clamped") << QPoint(5, 234) << c + " X: 0 Y: 30";
    QTest::newRow("below and right: clamped") << QPoint(555, 435) << c + " X: 90 Y: 60";
}

void TestPlotForm::captionShowsTheValuesUnderTheMouse()
{
    QFETCH(QPoint, at);
    QFETCH(QString, caption);
    MoveTo(at);
    // The title changes through mouse events, so it is polled.
    QTRY_COMPARE(form_->windowTitle(), caption);
}

void TestPlotForm::rubberBandZoomsIn()
{
    TPlotCanvas* canvas = form_->Canvas();
    // From x 10.185 (55 px in) to 45 (243 px), depth 6 (35 px) to 30 (175 px).
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(98, 94));
    MoveTo(QPoint(286, 234));
    QVERIFY(canvas->RubberBand()->isVisible());
    // The band runs from the press to the current mouse position.
    QCOMPARE(canvas->RubberBand()->geometry(), QRect(QPoint(98, 94), QPoint(286, 234)));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(286, 234));
    QVERIFY(!canvas->RubberBand()->isVisible());
    const TAxisRanges& shown = form_->View().Shown;
    // Tolerances, since the ranges are computed in floating point.
    QVERIFY(std::abs(shown.X.Min - 55 * 90.0 / 486) < 1e-9);
    QVERIFY(std::abs(shown.X.Max - 45.0) < 1e-9);
    QVERIFY(std::abs(shown.Y.Min - 6.0) < 1e-9);
    QVERIFY(std::abs(shown.Y.Max - 30.0) < 1e-9);
    // Zooming changes only Shown.
    QCOMPARE(form_->View().Full, (TAxisRanges {{0.0, 90.0}, {0.0, 60.0}}));
    // The caption now reads the zoomed ranges: the plot's corner is x 10.185.
    MoveTo(QPoint(43, 59));
    // The corner now reads the zoomed minimums.
    QTRY_COMPARE(form_->windowTitle(), kCaption + " X: 10.185 Y: 6");
}

void TestPlotForm::aRubberBandAHundredthWideZoomsToATwentieth()
{
    TPlotCanvas* canvas = form_->Canvas();
    // 5 pixels of 486 (0.93 of 90, about a hundredth) by 3 pixels of 350.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(286, 234));
    MoveTo(QPoint(291, 237));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(291, 237));
    const TAxisRanges& shown = form_->View().Shown;
    // The 0.93 wide request is widened to 4.5, a twentieth of 90; the 0.51 deep one to 3, a
    // twentieth of 60.
    QVERIFY2(std::abs(shown.X.Width() - 4.5) < 1e-9, qPrintable(QString::number(shown.X.Width())));
    QVERIFY(std::abs(shown.Y.Width() - 3.0) < 1e-9);
    // Widened about the rectangle's centre: x (45 + 45.926) / 2, depth (30 + 30.514) / 2.
    QVERIFY(std::abs((shown.X.Min + shown.X.Max) / 2 - (45.0 + 291 * 90.0 / 486 - 43 * 90.0 / 486) / 2) <
            1e-9);
    // 178 = 234 + 3 - 59 pixels down to the band's lower edge, 30.514 in depth.
    QVERIFY(std::abs((shown.Y.Min + shown.Y.Max) / 2 - (30.0 + 178 * 60.0 / 350) / 2) < 1e-9);
}

void TestPlotForm::aRubberBandWithoutWidthOrOutsideThePlotDoesNothing()
{
    TPlotCanvas* canvas = form_->Canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(200, 100));
    MoveTo(QPoint(200, 300));
    // Equal x at press and release: a band of no width leaves the view.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(200, 300)); // no width
    QCOMPARE(form_->View().Shown, form_->View().Full);
    // A press outside the plot starts no band.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(20, 20)); // outside the plot
    QVERIFY(!canvas->RubberBand()->isVisible());
    MoveTo(QPoint(300, 300));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(form_->View().Shown, form_->View().Full);
}

void TestPlotForm::rightClickZoomsOutWithinTheFullRange()
{
    TPlotCanvas* canvas = form_->Canvas();
    // Zoom to x 0..9 (the first 48.6 pixels) and depth 0..6 by a rectangle at the corner.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(43, 59));
    MoveTo(QPoint(124, 94));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(124, 94));
    const TAxisRanges zoomed = form_->View().Shown;
    // Only an upper bound on the zoomed width is checked.
    QVERIFY(zoomed.X.Width() < 20.0);
    // A right click near the corner: twice the width, moved back inside the full range.
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(45, 61));
    const TAxisRanges& shown = form_->View().Shown;
    // Doubling about a point near the left edge would start below 0, so the range is shifted to
    // start at 0.
    QCOMPARE(shown.X.Min, 0.0);
    QVERIFY(std::abs(shown.X.Width() - 2 * zoomed.X.Width()) < 1e-9);
    QCOMPARE(shown.Y.Min, 0.0);
    QVERIFY(std::abs(shown.Y.Width() - 2 * zoomed.Y.Width()) < 1e-9);
    // Right clicks near the far corner until the full range: never beyond it.
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(528, 408));
        QVERIFY(form_->View().Shown.X.Min >= 0.0 && form_->View().Shown.X.Max <= 90.0 + 1e-9);
        QVERIFY(form_->View().Shown.Y.Min >= 0.0 && form_->View().Shown.Y.Max <= 60.0 + 1e-9);
    }
    QCOMPARE(form_->View().Shown, form_->View().Full);
}

void TestPlotForm::legendIsDraggedAndKeptInsideTheWindow()
{
    TPlotLegend* legend = form_->Legend();
    const QPoint start = legend->pos();
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, QPoint(5 - 200, 5 - 100));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    // The legend follows the mouse's offset.
    QCOMPARE(legend->pos(), start - QPoint(200, 100));
    // Dragged far beyond the top left corner: it stops at the window's edge.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, QPoint(-900, -900));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    // Clamped to the canvas's top left corner.
    QCOMPARE(legend->pos(), QPoint(0, 0));
    // And beyond the bottom right corner.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, QPoint(2000, 2000));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    // The legend's last pixel sits on the canvas's last pixel.
    QCOMPARE(legend->geometry().bottomRight(), QPoint(kCanvas.width() - 1, kCanvas.height() - 1));
}

void TestPlotForm::legendStaysInsideWhenTheWindowShrinks()
{
    TPlotLegend* legend = form_->Legend();
    // Leaves a canvas of 260 x 190.
    form_->resize(form_->size() - QSize(300, 250));
    QTRY_COMPARE(form_->Canvas()->size(), kCanvas - QSize(300, 250));
    QVERIFY(form_->Canvas()->rect().contains(legend->geometry()));
    // 559 - 300 = 259 and 439 - 250 = 189: the legend is pushed back against the shrunk canvas's
    // bottom right corner.
    QCOMPARE(legend->geometry().bottomRight(), QPoint(kCanvas.width() - 301, kCanvas.height() - 251));
}

void TestPlotForm::doubleClickOnALegendLineTogglesTheCurve()
{
    TPlotLegend* legend = form_->Legend();
    const int middleOfLine2 = legend->LineHeight() + legend->LineHeight() / 2;
    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, middleOfLine2));
    // A double click toggles Drawn: the line stays and loses its " *".
    QVERIFY(!graph_->Curve(1).Drawn);
    QCOMPARE(legend->LineText(1), QStringLiteral("USACE"));
    QVERIFY(graph_->Curve(0).Drawn);
    OpenMenu();
    // The menu's check follows Drawn.
    QVERIFY(!Item("actCurve1")->isChecked());
    QVERIFY(Item("actCurve0")->isChecked());
    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, middleOfLine2));
    QVERIFY(graph_->Curve(1).Drawn);
    QCOMPARE(legend->LineText(1), QStringLiteral("USACE *"));
}

void TestPlotForm::plotMenuHoldsItsItemsInOrder()
{
    QMenu& menu = form_->PlotMenu()->Menu();
    QStringList texts;
    for (QAction* item : menu.actions())
        texts << item->text();
    QCOMPARE(texts,
             QStringList({"Show &Legend", "Show &Soil Layer", "Show &Markers", "&Font Size", "&Line Width",
                          "&Graph Title", "&Edit Legend", "&Active Curves", "&Print...", "P&age Setup",
                          "&Save To Disk...", "FHWA", "USACE", "API"}));
    // Lists a submenu's item texts, found by its object name.
    const auto submenu = [this](const char* name) {
        QStringList items;
        for (QAction* item : form_->findChild<QMenu*>(QLatin1String(name))->actions())
            items << item->text();
        return items;
    };
    QCOMPARE(submenu("mnuMarkers"),
             QStringList({"&Never", "Every &Increment", "Every &2 Increments", "Every &3 Incrments",
                          "Every &5 Increments", "Every &10 Incements"}));
    QCOMPARE(submenu("mnuFontSize"),
             QStringList({"&Default", "1.5 * Default", "2 * Default", "2.5 * Default", "3 * Default",
                          "4 * Default"}));
    QCOMPARE(submenu("mnuLineWidth"),
             QStringList({"&Default", "2 * Default", "4 * Default", "6 * Default", "10 * Default"}));
    QCOMPARE(menu.title(), QStringLiteral("&Plot"));
}

void TestPlotForm::plotMenuItemsDependOnTheGraph()
{
    OpenMenu();
    // The soil layer item is hidden while the graph has no layer bands.
    QVERIFY(!Item("actShowSoilLayer")->isVisible()); // no layer bands
    QVERIFY(Item("actShowLegend")->isChecked());
    QVERIFY(Item("actMarkers1")->isChecked());
    // Font items are named by ten times their factor, matching SizeFont: 10 default, 15, 40.
    QVERIFY(Item("actFontSize10")->isChecked());
    QVERIFY(Item("actLineWidth1")->isChecked());
    // Changes made on the graph reach the menu only at its next refresh.
    graph_->SetBandCount(2);
    graph_->ShowFontWidth = false;
    graph_->Curve(1).Listed = false;
    graph_->Curve(2).Name = QStringLiteral("Sand & Clay");
    graph_->Markers = 4; // not among the choices: none marked
    OpenMenu();
    QVERIFY(Item("actShowSoilLayer")->isVisible());
    // With ShowFontWidth false both submenus are hidden.
    QVERIFY(!form_->findChild<QMenu*>("mnuFontSize")->menuAction()->isVisible());
    QVERIFY(!form_->findChild<QMenu*>("mnuLineWidth")->menuAction()->isVisible());
    for (int markers : {0, 1, 2, 3, 5, 10})
        QVERIFY(!Item(QStringLiteral("actMarkers%1").arg(markers))->isChecked());
    const auto& curves = form_->PlotMenu()->CurveItems();
    // Curve 1 is no longer listed, so only curves 0 and 2 have items.
    QCOMPARE(curves.size(), std::size_t(2)); // one per listed curve
    QCOMPARE(curves[0]->text(), QStringLiteral("FHWA"));
    QCOMPARE(curves[1]->text(), QStringLiteral("Sand && Clay")); // shown with the "&", not as an access key
}

void TestPlotForm::plotMenuChoicesSetTheGraph_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("markers");
    QTest::addColumn<int>("sizeFont");
    QTest::addColumn<int>("widthLine");
    // Only the triggered group changes; the others keep init's Markers 1, SizeFont 10 and
    // WidthLine 1.
    QTest::newRow("never") << "actMarkers0" << 0 << 10 << 1;
    QTest::newRow("every 3 increments") << "actMarkers3" << 3 << 10 << 1;
    QTest::newRow("every 10 increments") << "actMarkers10" << 10 << 10 << 1;
    QTest::newRow("font 1.5 times") << "actFontSize15" << 1 << 15 << 1;
    QTest::newRow("font 4 times") << "actFontSize40" << 1 << 40 << 1;
    QTest::newRow("line 6 times") << "actLineWidth6" << 1 << 10 << 6;
    QTest::newRow("line 10 times") << "actLineWidth10" << 1 << 10 << 10;
}

void TestPlotForm::plotMenuChoicesSetTheGraph()
{
    QFETCH(QString, item);
    QFETCH(int, markers);
    QFETCH(int, sizeFont);
    QFETCH(int, widthLine);
    Item(item)->trigger();
    QCOMPARE(graph_->Markers, markers);
    QCOMPARE(graph_->SizeFont, sizeFont);
    QCOMPARE(graph_->WidthLine, widthLine);
    OpenMenu();
    // The refreshed menu checks the chosen item.
    QVERIFY(Item(item)->isChecked());
}

void TestPlotForm::plotMenuCurveItemsToggleTheCurves()
{
    OpenMenu();
    // A curve item toggles Drawn, not Listed: the legend keeps API without its " *".
    Item("actCurve2")->trigger();
    QVERIFY(!graph_->Curve(2).Drawn);
    QCOMPARE(form_->Legend()->LineText(2), QStringLiteral("API"));
    OpenMenu();
    QVERIFY(!Item("actCurve2")->isChecked());
    Item("actCurve2")->trigger();
    QVERIFY(graph_->Curve(2).Drawn);

    // Toggles both the graph's flag and the legend's visibility.
    Item("actShowLegend")->trigger();
    QVERIFY(!graph_->ShowLegend);
    QVERIFY(!form_->Legend()->isVisible());
    OpenMenu();
    QVERIFY(!Item("actShowLegend")->isChecked());
    Item("actShowLegend")->trigger();
    QVERIFY(form_->Legend()->isVisible());
    // Without listed curves the legend would be an empty box: it is hidden.
    for (int i = 0; i < 3; ++i)
        graph_->Curve(i).Listed = false;
    form_->CurvesChanged();
    QVERIFY(!form_->Legend()->isVisible());
    QVERIFY(form_->PlotMenu()->CurveItems().empty());
    graph_->Curve(1).Listed = true;
    form_->CurvesChanged();
    QVERIFY(form_->Legend()->isVisible());
    QCOMPARE(form_->Legend()->LineText(0), QStringLiteral("USACE *"));

    // A band makes the soil layer item available.
    graph_->SetBandCount(1);
    OpenMenu();
    Item("actShowSoilLayer")->trigger();
    QVERIFY(graph_->ShowLayers);
    QCOMPARE(form_->Canvas()->Layout().Plot.Right, kPlot.Right - 96); // the strip takes an inch
}

void TestPlotForm::itemsOfPrintingAndDialogsAreThereDoingNothing()
{
    // Triggered without any recorders, none of these may change the title or the view or leave a
    // modal window open, as the checks after the loop require.
    for (QAction* item : {form_->GraphTitleAction(), form_->EditLegendAction(), form_->ActiveCurvesAction(),
                          form_->PrintAction(), form_->PageSetupAction(), form_->SaveToDiskAction()}) {
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        item->trigger();
    }
    QCOMPARE(form_->windowTitle(), kCaption);
    QCOMPARE(form_->View().Shown, form_->View().Full);
    // Runs pending events, so a dialog opened late would show as active.
    QApplication::processEvents();
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestPlotForm::legendFontFollowsTheFontSize()
{
    TPlotLegend* legend = form_->Legend();
    // LegendFont 10 points at SizeFont 10: 13 pixels at 96 ppi, lines 15 points (20 pixels) high.
    QCOMPARE(legend->font().pixelSize(), 13);
    // 15 points at 96 ppi is 15 * 96/72 = 20 pixels; three lines make the legend 60 high.
    QCOMPARE(legend->LineHeight(), 20);
    QCOMPARE(legend->height(), 3 * 20);
    const int narrow = legend->width();
    Item("actFontSize20")->trigger();
    // 20 * 96/72 = 26.7, rounded to 27; the line height doubles to 40.
    QCOMPARE(legend->font().pixelSize(), 27); // 20 points
    QCOMPARE(legend->LineHeight(), 40);
    QVERIFY(legend->width() > narrow);
    // The wider legend is kept inside the canvas.
    QVERIFY(form_->Canvas()->rect().contains(legend->geometry()));
    // The canvas's text height follows SizeFont 20 as well.
    QCOMPARE(form_->Canvas()->Layout().Fh, GraphTextHeight(96, 20));
}

void TestPlotForm::pictureLegendKeepsTheWindowLegendsPlace()
{
    form_->Legend()->move(140, 110); // a quarter of 560 across, a quarter of 440 down
    // A page at the window's 96 ppi, so only the sizes differ.
    testing::RecordingPaintDevice page(1200, 900, 96);
    QPainter painter(&page);
    form_->PaintPicture(painter, QRect(0, 0, 1200, 900), 96);
    painter.end();
    // On a 1200 x 900 page the plot spans x 43..1169 (1126) and y 59..869 (810).
    bool found = false;
    // The legend's box is the white-filled rectangle with a solid pen.
    for (const testing::PaintRecord& r : page.RecordsOf(testing::PaintRecord::Kind::Rect)) {
        if (r.brush.color() == QColor(Qt::white) && r.pen.style() == Qt::SolidLine) {
            // The window legend's place as a fraction of the canvas, a quarter each way, is
            // applied to the page's plot from its top left corner.
            QCOMPARE(r.rect.topLeft(),
                     QPointF(43 + 282, 59 + 203)); // 1126 / 4 = 281.5 -> 282, 810 / 4 = 202.5
            found = true;
        }
    }
    QVERIFY(found);
}

void TestPlotForm::nothingHappensInAWindowBelowAnInch()
{
    // Leaves a canvas of 90 x 200; 90 pixels is under an inch at 96 ppi.
    form_->resize(form_->size() - kCanvas + QSize(90, 200));
    QTRY_COMPARE(form_->Canvas()->size(), QSize(90, 200));
    QVERIFY(!form_->Canvas()->Layout().Drawable);
    // On a layout that cannot be drawn, neither the mouse nor a right click changes the title or
    // the view.
    MoveTo(QPoint(50, 50));
    QTest::mouseClick(form_->Canvas(), Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(form_->windowTitle(), kCaption);
    QCOMPARE(form_->View().Shown, form_->View().Full);
}

QTEST_MAIN(TestPlotForm)
#include "tst_plotform.moc"
