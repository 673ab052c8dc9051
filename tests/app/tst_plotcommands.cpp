// The commands of a graph window's Plot menu that open dialogs, driven
// without a screen: the file dialogs answered by a FileDialogRecorder, the
// dialogs by a ModalRecorder (whose OnRun works the dialog as a user would
// before it ends), messages read from a MessageRecorder.
//
// The graph is the tests' depth graph (FillDepthGraph): three curves FHWA,
// USACE and API in a 560 x 440 canvas at 96 ppi, whose plot spans y 59..409
// with the caption at the top (tst_plotform.cpp works the layout).

#include "ActiveLinesDialog.h"
#include "CurveStyle.h"
#include "DataEdit.h"
#include "FileDialogs.h"
#include "GraphCaptionDialog.h"
#include "GraphPlot.h"
#include "GraphPrinting.h"
#include "LineNamesDialog.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "PictureSizeDialog.h"
#include "PlotCanvas.h"
#include "PlotCommands.h"
#include "PlotForm.h"
#include "PlotLegend.h"
#include "PlotMenu.h"
#include "graph_fonts_support.h"
#include "graph_image_support.h"
#include "recording_paint_device.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace kestro;

namespace {

// The canvas size every test fixes, so the pixel positions and the plot top of 59 checked below
// hold.
const QSize kCanvas(560, 440);

// Finds a named child of a dialog for the OnRun handlers; when none exists it logs the child's and
// the dialog's names and returns nullptr, so the log tells which name was not found.
template <typename T> T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    if (child == nullptr)
        qWarning("no %s in %s", name, qPrintable(dialog.objectName()));
    return child;
}

// Returns the whole file, or an empty array when it cannot be opened, so a header check on a
// missing file simply finds no bytes.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh temporary folder, graph and window from init, and cleanup deletes the
// window before the next init replaces the graph it was built over.
class TestPlotCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QStandardPaths' test mode keeps whatever the commands store away from the user's own
        // locations.
        QStandardPaths::setTestModeEnabled(true);
        // The expected pixel sizes depend on these fonts; a failure here skips every test of the
        // case.
        QVERIFY(testing::UseLiberationFonts());
    }
    void init();
    void cleanup()
    {
        // The form refers to *graph_, so it is deleted here, before the next init replaces the
        // graph.
        delete form_;
        // Resets LastPictureSize() to a default-built TPictureSize, so every test starts from the
        // same picture size whatever an earlier test entered in Save Attributes.
        LastPictureSize() = TPictureSize {};
    }

    void pageMarginsAreAnInchUntilSetUp();
    void marginsNeverComeCloserThanThePrinterPrints_data();
    void marginsNeverComeCloserThanThePrinterPrints();
    void saveToDiskWritesTheFormatOfTheChosenFilter_data();
    void saveToDiskWritesTheFormatOfTheChosenFilter();
    void aPictureTooLargeTellsThereIsNotEnoughMemory();
    void saveAttributesRefusesSizesBelowTheirLimits_data();
    void saveAttributesRefusesSizesBelowTheirLimits();
    void cancellingEitherDialogSavesNothing();
    void printWithoutPrinterWritesAPdfPage();
    void thePrintedPageCarriesTheLegend();
    void pageSetupKeepsTheMarginsForTheNextPrint();
    void anEmptyLegendNameIsRefused();
    void renamedCurvesReachLegendAndMenu();
    void deactivatingAllCurvesEmptiesLegendAndMenu();
    void reactivatingACurveShiftsTheColoursAfterIt();
    void theCaptionAtTheBottomMovesThePlot();
    void cancelChangesNothing();

private:
    // Valid only between init and cleanup, while form_ exists.
    TPlotCommands& Commands() const { return *form_->Commands(); }

    // Must outlive form_, which is built over it.
    std::unique_ptr<TGraphPlot> graph_;
    TPlotForm* form_ = nullptr;
    // Replacing it in init removes the previous test's folder and files, since a QTemporaryDir
    // deletes its directory when destroyed.
    std::unique_ptr<QTemporaryDir> folder_; // a new one for each test
};

void TestPlotCommands::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    graph_ = std::make_unique<TGraphPlot>();
    // Gives the three curves and the caption that the tests check by name.
    testing::FillDepthGraph(*graph_);
    form_ = new TPlotForm(*graph_);
    // The window must be shown and exposed before its canvas has a real size to correct.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // Grows or shrinks the window by the difference between the wanted and the current canvas, so
    // the canvas ends at 560 x 440 whatever the menu bar and frame take; a canvas of 540 x 400
    // would add 20 x 40 to the window.
    form_->resize(form_->size() + kCanvas - form_->Canvas()->size());
    // The resize arrives through events, so the size is polled until it matches.
    QTRY_COMPARE(form_->Canvas()->size(), kCanvas);
    // Every test starts as on a machine without printers: Print then asks for a PDF file and Page
    // Setup is disabled; pageSetupKeepsTheMarginsForTheNextPrint switches the printer on itself.
    Commands().HasPrinter = [] { return false; };
}

void TestPlotCommands::pageMarginsAreAnInchUntilSetUp()
{
    // GraphPageLayout() is shared by all tests, so this holds only because
    // pageSetupKeepsTheMarginsForTheNextPrint puts the margins and orientation back at its end.
    QCOMPARE(GraphPageLayout().margins(QPageLayout::Inch), QMarginsF(1, 1, 1, 1));
}

void TestPlotCommands::marginsNeverComeCloserThanThePrinterPrints_data()
{
    // Margins in inches: those asked for, the printer's smallest printable ones, and what
    // MarginsWithin must return.
    QTest::addColumn<QMarginsF>("wanted");
    QTest::addColumn<QMarginsF>("smallest");
    QTest::addColumn<QMarginsF>("used");
    QTest::newRow("wider") << QMarginsF(1, 1, 1, 1) << QMarginsF(0.25, 0.2, 0.25, 0.5) << QMarginsF(1, 1, 1, 1);
    // Each side takes the larger of wanted and smallest: left max(0.1, 0.25) = 0.25, top 1, right
    // max(0, 0.25) = 0.25, bottom max(0.3, 0.5) = 0.5.
    QTest::newRow("narrower") << QMarginsF(0.1, 1, 0, 0.3) << QMarginsF(0.25, 0.2, 0.25, 0.5)
                              << QMarginsF(0.25, 1, 0.25, 0.5);
}

void TestPlotCommands::marginsNeverComeCloserThanThePrinterPrints()
{
    QFETCH(QMarginsF, wanted);
    QFETCH(QMarginsF, smallest);
    QFETCH(QMarginsF, used);
    QCOMPARE(MarginsWithin(wanted, smallest), used);
}

void TestPlotCommands::saveToDiskWritesTheFormatOfTheChosenFilter_data()
{
    // filter is the one-based position of the chosen filter in the save dialog's list, bitmap
    // first; start is the bytes that format's file begins with.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("bmp") << 1 << "graph.bmp" << QByteArray("BM");
    // Only this row types a name without extension, so it alone shows the filter's extension being
    // added.
    QTest::newRow("png, extension added") << 2 << "graph.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << 3 << "graph.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << 4 << "graph.pdf" << QByteArray("%PDF-");
}

void TestPlotCommands::saveToDiskWritesTheFormatOfTheChosenFilter()
{
    QFETCH(int, filter);
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    FileDialogRecorder files;
    // The user types the name without an extension once; the filter's is added.
    const QString typed = folder_->filePath(filter == 2 ? QStringLiteral("graph") : file);
    // Answers the next file dialog with this path and this filter.
    files.QueueChoice(typed, filter);
    ModalRecorder dialogs;
    // Accepts Save Attributes untouched, so its defaults decide the picture size.
    dialogs.QueueResult(QDialog::Accepted);
    MessageRecorder messages;

    // The trigger runs file dialog, Save Attributes and the write before it returns, so the checks
    // can follow at once.
    form_->SaveToDiskAction()->trigger();

    QCOMPARE(files.Requests().size(), std::size_t(1));
    const FileDialogRequest& request = files.Requests().front();
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    // One filter per row of the data table.
    QCOMPARE(request.filters.size(), std::size_t(4));
    QCOMPARE(request.filters.front().text, QStringLiteral("Bitmap (*.bmp)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("bmp"));
    QCOMPARE(dialogs.Records().size(), std::size_t(1));
    QCOMPARE(dialogs.Records().front().objectName, QStringLiteral("dlgFormat"));
    QCOMPARE(dialogs.Records().front().title, QStringLiteral("Save Attributes"));
    QVERIFY(messages.Records().empty());
    // The name expected on disk always carries the extension, even in the png row where none was
    // typed.
    const QString path = folder_->filePath(file);
    QVERIFY(ReadFile(path).startsWith(start));
    // Only bmp and png are images whose size and resolution can be read back; svg and pdf are
    // checked by their first bytes only.
    if (filter <= 2) {
        // 6 x 4 in at 72 ppi, the dialog's defaults.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(432, 288));
        // 72 ppi is 72 / 0.0254 = 2834.6 dots per metre, kept as the whole number 2835.
        QCOMPARE(image.dotsPerMeterX(), 2835);
    }
}

void TestPlotCommands::aPictureTooLargeTellsThereIsNotEnoughMemory()
{
    FileDialogRecorder files;
    files.QueueChoice(folder_->filePath(QStringLiteral("huge.bmp")), 1);
    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    // The handler fills the dialog before its queued result is used: 2000 x 2000 in at 100 ppi
    // asks for a picture of 200,000 x 200,000 pixels.
    dialogs.OnRun = [](QDialog& dialog) {
        Child<TDataEdit>(dialog, "edtHeight")->setText(QStringLiteral("2000"));
        Child<TDataEdit>(dialog, "edtWidth")->setText(QStringLiteral("2000"));
        Child<TDataEdit>(dialog, "edtPixelsPerInch")->setText(QStringLiteral("100"));
        // The entries pass the dialog's own limits, so OK accepts, as the next line checks; the
        // refusal comes later, from the save.
        Child<QPushButton>(dialog, "OKBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };
    MessageRecorder messages;

    form_->SaveToDiskAction()->trigger();

    QCOMPARE(messages.Records().size(), std::size_t(1));
    QCOMPARE(messages.Records().front().kind, MessageKind::Information);
    QCOMPARE(messages.Records().front().text, QStringLiteral("There is not enough memory to complete this task."));
    // No file is left when the picture cannot be made.
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("huge.bmp"))));
}

void TestPlotCommands::saveAttributesRefusesSizesBelowTheirLimits_data()
{
    // field is an edit's object name, entry the text put in it, accepted whether OK then closes
    // the dialog.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("height 2 in") << "edtHeight" << "2" << true;
    // 2 is accepted and 1.9 refused, so the smallest height lies between them.
    QTest::newRow("height 1.9 in") << "edtHeight" << "1.9" << false;
    QTest::newRow("width 1 in") << "edtWidth" << "1" << false;
    // The width field evaluates a sum: "3+5" is taken as 8 in, which the test body checks.
    QTest::newRow("width as a sum") << "edtWidth" << "3+5" << true;
    QTest::newRow("9 ppi") << "edtPixelsPerInch" << "9" << false;
    QTest::newRow("96.5 ppi") << "edtPixelsPerInch" << "96.5" << false;
}

void TestPlotCommands::saveAttributesRefusesSizesBelowTheirLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    MessageRecorder messages;
    // Built directly with a default TPictureSize and never run, so clicking OK decides its result
    // in place.
    TdlgFormat dialog(TPictureSize {});
    dialog.findChild<TDataEdit*>(field)->setText(entry);
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(messages.Records().empty(), accepted); // a refusal says why
    // Only the accepted width row holds a sum.
    if (field == QLatin1String("edtWidth") && accepted)
        QCOMPARE(static_cast<double>(dialog.Size().WidthIn), 8.0);
}

void TestPlotCommands::cancellingEitherDialogSavesNothing()
{
    FileDialogRecorder files;
    // Two answers, used in order: the first trigger's file dialog is cancelled, the second chooses
    // g.bmp.
    files.QueueCancel();
    files.QueueChoice(folder_->filePath(QStringLiteral("g.bmp")), 1);
    ModalRecorder dialogs;
    // A single result, for the second trigger only, where Save Attributes is cancelled.
    dialogs.QueueResult(QDialog::Rejected);
    form_->SaveToDiskAction()->trigger();
    QVERIFY(dialogs.Records().empty()); // the save dialog was cancelled
    form_->SaveToDiskAction()->trigger();
    QCOMPARE(dialogs.Records().size(), std::size_t(1));
    // Neither cancellation wrote anything: the folder stays empty.
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void TestPlotCommands::printWithoutPrinterWritesAPdfPage()
{
    FileDialogRecorder files;
    // Typed without extension; printed.pdf below shows the PDF suffix added.
    files.QueueChoice(folder_->filePath(QStringLiteral("printed")), 1);
    MessageRecorder messages;
    form_->PrintAction()->trigger();
    QCOMPARE(files.Requests().size(), std::size_t(1));
    // With HasPrinter false, as init sets it, printing asks for a PDF file name instead.
    QCOMPARE(files.Requests().front().filters.front().patterns, QStringLiteral("*.pdf"));
    QVERIFY(messages.Records().empty());
    const testing::PdfFacts pdf(ReadFile(folder_->filePath(QStringLiteral("printed.pdf"))));
    QVERIFY(pdf.IsPdf());
    QCOMPARE(pdf.Pages(), 1);
    // 612 x 792 points is 8.5 x 11 in at 72 points an inch.
    QVERIFY(pdf.HasPageSize(612, 792)); // letter, portrait
    QVERIFY(pdf.HasTitle(QStringLiteral("Tip Resistance vs Depth"))); // the graph's caption
    // No leftover printed.pdf.part file remains beside the result.
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("printed.pdf.part"))));
    // The window is as it was: the printing used its own layout.
    QCOMPARE(form_->Canvas()->size(), kCanvas);
    // 59 is the top of the window's own 560 x 440 layout.
    QCOMPARE(form_->Canvas()->Layout().Plot.Top, 59);
}

void TestPlotCommands::thePrintedPageCarriesTheLegend()
{
    // A high-resolution PDF printer works at 1200 ppi, the figure checked below.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_->filePath(QStringLiteral("page.pdf")));
    // Applies the shared page layout, one-inch margins as pageMarginsAreAnInchUntilSetUp shows.
    ApplyGraphPageLayout(printer);
    QRect page;
    int ppi = 0;
    // PrintOnePage hands the callback a painter, the page's paint rectangle and its resolution;
    // both are kept for the checks and the form's picture is painted into them.
    QVERIFY(PrintOnePage(printer, graph_->Caption, [&](QPainter& painter, const QRect& p, int r) {
        page = p;
        ppi = r;
        form_->PaintPicture(painter, p, r);
    }));
    // Letter less an inch on each side, 6.5 x 9 in, at the printer's 1200 ppi.
    QCOMPARE(ppi, 1200);
    // 6.5 * 1200 = 7800 and 9 * 1200 = 10800.
    QCOMPARE(page, QRect(0, 0, 7800, 10800));
    // The same call on a recording device: the legend's names are on the page.
    testing::RecordingPaintDevice device(page.width(), page.height(), ppi);
    QPainter painter(&device);
    form_->PaintPicture(painter, page, ppi);
    painter.end();
    const std::vector<QString> texts = device.Texts();
    // The message names whichever curve is missing.
    for (const char* name : {"FHWA", "USACE", "API"})
        QVERIFY2(std::find(texts.begin(), texts.end(), QLatin1String(name)) != texts.end(), name);
}

void TestPlotCommands::pageSetupKeepsTheMarginsForTheNextPrint()
{
    // Without a printer there is nothing to set up: the item is disabled.
    emit form_->PlotMenu()->Menu().aboutToShow();
    QVERIFY(!form_->PageSetupAction()->isEnabled());
    QVERIFY(form_->PrintAction()->isEnabled()); // Print writes a PDF file instead
    // The new answer counts from the next showing of the menu.
    Commands().HasPrinter = [] { return true; };
    emit form_->PlotMenu()->Menu().aboutToShow();
    QVERIFY(form_->PageSetupAction()->isEnabled());

    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    // Changes the dialog's printer as a user would; the queued Accepted result then makes the
    // command keep those settings.
    dialogs.OnRun = [](QDialog& dialog) {
        auto& setup = static_cast<QPageSetupDialog&>(dialog);
        // Left, top, right and bottom, in inches.
        setup.printer()->setPageMargins(QMarginsF(0.5, 0.75, 0.5, 2.0), QPageLayout::Inch);
        setup.printer()->setPageOrientation(QPageLayout::Landscape);
    };
    form_->PageSetupAction()->trigger();
    QCOMPARE(dialogs.Records().front().objectName, QStringLiteral("PageSetupDialog"));
    // The accepted margins now sit in the shared layout for later prints.
    QCOMPARE(GraphPageLayout().margins(QPageLayout::Inch), QMarginsF(0.5, 0.75, 0.5, 2.0));

    // A new printer shows that ApplyGraphPageLayout carries both margins and orientation over.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyGraphPageLayout(printer);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Inch), QMarginsF(0.5, 0.75, 0.5, 2.0));
    // The painter's page: 11 x 8.5 in less the margins, at 1200 ppi.
    QCOMPARE(printer.pageLayout().paintRectPixels(printer.resolution()).size(), QSize(12000, 6900));
    // Puts the shared layout back to one inch in portrait, which pageMarginsAreAnInchUntilSetUp
    // and the printing tests expect.
    GraphPageLayout().setMargins(QMarginsF(1, 1, 1, 1));
    GraphPageLayout().setOrientation(QPageLayout::Portrait);
}

void TestPlotCommands::anEmptyLegendNameIsRefused()
{
    ModalRecorder dialogs;
    // The dialog ends Accepted, but the empty name is refused inside the handler, before it ends.
    dialogs.QueueResult(QDialog::Accepted);
    MessageRecorder messages;
    dialogs.OnRun = [](QDialog& dialog) {
        auto* list = Child<QListWidget>(dialog, "lstLines");
        auto* edit = Child<QLineEdit>(dialog, "edtName");
        QCOMPARE(edit->text(), QStringLiteral("FHWA")); // the first line, selected
        list->setCurrentRow(2);
        QCOMPARE(edit->text(), QStringLiteral("API"));
        // The name field takes the selected curve's colour, colour 2 for API.
        QCOMPARE(edit->palette().color(QPalette::Text), QColor::fromRgb(CurveColour(2)));
        edit->clear();
        // Return tries to commit the empty name; it is refused with a message, and field and list
        // go back to API.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("API"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("API"));
    };
    form_->EditLegendAction()->trigger();
    QCOMPARE(dialogs.Records().front().objectName, QStringLiteral("frmLineNames"));
    QCOMPARE(dialogs.Records().front().title, QStringLiteral("Legend"));
    QCOMPARE(messages.Records().size(), std::size_t(1));
    QCOMPARE(messages.Records().front().text, QStringLiteral("The line must have a name!"));
    // The graph still shows API: the refusal changed nothing.
    QCOMPARE(graph_->DisplayName(graph_->Curve(2)), QStringLiteral("API"));
}

void TestPlotCommands::renamedCurvesReachLegendAndMenu()
{
    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    dialogs.OnRun = [](QDialog& dialog) {
        // Row 1 is USACE.
        Child<QListWidget>(dialog, "lstLines")->setCurrentRow(1);
        Child<QLineEdit>(dialog, "edtName")->setText(QStringLiteral("Corps"));
        Child<QPushButton>(dialog, "OKBtn")->click(); // takes the field's text
    };
    form_->EditLegendAction()->trigger();
    QCOMPARE(graph_->Curve(1).Name, QStringLiteral("Corps"));
    // The " *" marks a drawn curve; tst_plotform toggles it away by hiding the curve.
    QCOMPARE(form_->Legend()->LineText(1), QStringLiteral("Corps *"));
    // Menu curve items follow the listed curves in order.
    QCOMPARE(form_->PlotMenu()->CurveItems().at(1)->text(), QStringLiteral("Corps"));
}

void TestPlotCommands::deactivatingAllCurvesEmptiesLegendAndMenu()
{
    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    dialogs.OnRun = [](QDialog& dialog) {
        auto* list = Child<QListWidget>(dialog, "lstCurves");
        // Each row shows whether the curve is active, then its name.
        QCOMPARE(list->item(0)->text(), QStringLiteral(" yes :    FHWA"));
        // Sets every row to "no" before the dialog is accepted.
        Child<QPushButton>(dialog, "btnDeactivateAll")->click();
        QCOMPARE(list->item(2)->text(), QStringLiteral(" no  :    API"));
    };
    form_->ActiveCurvesAction()->trigger();
    QCOMPARE(dialogs.Records().front().title, QStringLiteral("Active Curves"));
    QCOMPARE(form_->Legend()->LineCount(), 0);
    // With no curves listed the legend is hidden rather than left an empty box.
    QVERIFY(!form_->Legend()->isVisible());
    QVERIFY(form_->PlotMenu()->CurveItems().empty());
    // Deactivation clears Listed on every curve of the graph.
    for (int i = 0; i < graph_->CurveCount(); ++i)
        QVERIFY(!graph_->Curve(i).Listed);
}

void TestPlotCommands::reactivatingACurveShiftsTheColoursAfterIt()
{
    graph_->Curve(1).Listed = false;
    // CurvesChanged rebuilds legend and menu from the graph's flags.
    form_->CurvesChanged();
    QCOMPARE(form_->Legend()->Line(1).Colour, CurveColour(1)); // API takes the second colour
    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    dialogs.OnRun = [](QDialog& dialog) {
        auto* list = Child<QListWidget>(dialog, "lstCurves");
        // Selects USACE's row only, so the flip makes it active again and leaves the others.
        list->item(1)->setSelected(true);
        Child<QPushButton>(dialog, "btnFlipSelected")->click();
        QCOMPARE(list->item(1)->text(), QStringLiteral(" yes :    USACE"));
    };
    form_->ActiveCurvesAction()->trigger();
    QCOMPARE(form_->Legend()->LineCount(), 3);
    QCOMPARE(form_->Legend()->LineText(1), QStringLiteral("USACE *"));
    // API is the third legend line again and takes colour 2 instead of 1: colours follow a line's
    // place in the legend, not the curve.
    QCOMPARE(form_->Legend()->Line(2).Colour, CurveColour(2));
    QCOMPARE(form_->PlotMenu()->CurveItems().size(), std::size_t(3));
}

void TestPlotCommands::theCaptionAtTheBottomMovesThePlot()
{
    // The plot box before the caption moves.
    const TPixelBox before = form_->Canvas()->Layout().Plot;
    ModalRecorder dialogs;
    dialogs.QueueResult(QDialog::Accepted);
    dialogs.OnRun = [](QDialog& dialog) {
        // The dialog opens with the graph's current placement, caption on top.
        QVERIFY(Child<QRadioButton>(dialog, "rbTop")->isChecked());
        Child<QLineEdit>(dialog, "edtCaption")->setText(QStringLiteral("Tip Resistance, Pile 7"));
        Child<QRadioButton>(dialog, "rbBottom")->setChecked(true);
    };
    form_->GraphTitleAction()->trigger();
    QCOMPARE(dialogs.Records().front().title, QStringLiteral("Graph Caption"));
    QCOMPARE(graph_->Caption, QStringLiteral("Tip Resistance, Pile 7"));
    QVERIFY(!graph_->CaptionOnTop);
    // The window title follows the new caption.
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tip Resistance, Pile 7"));
    // The caption's row leaves the top (15 + 15/8 = 16 pixels) and takes
    // 15 pixels at the bottom.
    const TPixelBox after = form_->Canvas()->Layout().Plot;
    QCOMPARE(after.Top, before.Top - 16);
    QCOMPARE(after.Bottom, before.Bottom - 15);
}

void TestPlotCommands::cancelChangesNothing()
{
    ModalRecorder dialogs;
    // One Rejected result per dialog, taken in the order of the three triggers.
    for (int i = 0; i < 3; ++i)
        dialogs.QueueResult(QDialog::Rejected);
    // One handler serves all three dialogs; each finds only the child its own dialog has, so every
    // dialog is edited before being rejected.
    dialogs.OnRun = [](QDialog& dialog) {
        if (auto* all = dialog.findChild<QPushButton*>(QStringLiteral("btnDeactivateAll")))
            all->click();
        if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edtName")))
            edit->setText(QStringLiteral("Renamed"));
        if (auto* caption = dialog.findChild<QLineEdit*>(QStringLiteral("edtCaption")))
            caption->setText(QStringLiteral("Renamed"));
    };
    form_->ActiveCurvesAction()->trigger();
    form_->EditLegendAction()->trigger();
    form_->GraphTitleAction()->trigger();
    QCOMPARE(dialogs.Records().size(), std::size_t(3));
    // None of the edits survived the rejections.
    QCOMPARE(graph_->Caption, QStringLiteral("Tip Resistance vs Depth"));
    QCOMPARE(form_->Legend()->LineCount(), 3);
    QCOMPARE(graph_->DisplayName(graph_->Curve(0)), QStringLiteral("FHWA"));
    // Name stays empty while the shown name is FHWA; an accepted rename would have set it, as
    // renamedCurvesReachLegendAndMenu shows for curve 1.
    QVERIFY(graph_->Curve(0).Name.isEmpty());
}

QTEST_MAIN(TestPlotCommands)
#include "tst_plotcommands.moc"
