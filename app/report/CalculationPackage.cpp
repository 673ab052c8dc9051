/*
 * Makes the calculation package PDF from a run's report and result graphs. WriteProjectPackage
 * checks the output files with StaleResultsProblem, reads the report, collects the graphs with
 * PackageGraphs, and passes everything to WriteCalculationPackage. That function sizes the
 * fixed-width report font so the widest line fits, splits the report into pages, counts the pages,
 * and drives a PackagePainter through the title page, the report pages and the graph pages in that
 * order. Everything is written through a QSaveFile, so the target changes only when the commit
 * after painter.end() succeeds.
 */
#include "CalculationPackage.h"

#include "GraphPainter.h"
#include "Project.h"
#include "ProjectFiles.h"
#include "ProjectNames.h"
#include "ReportPages.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace kestro {

namespace {

// Dots per inch of the package's pages: fine enough for the graphs' lines,
// small enough to keep the file light.
constexpr int kPackageDpi = 300;
// Used for all four margins. Every size taken from the paint rect already excludes it.
constexpr qreal kMarginInch = 0.75;
// The report keeps this size while its widest line fits the page; a wider
// report is set smaller, never wrapped, so each line stays one line.
constexpr qreal kReportPoints = 10.0;
// The least width the report font is sized for. A report narrower than 80 columns keeps 10 pt
// unless 80 columns would not fit.
constexpr int kLeastReportColumns = 80;

// The report line that names the run's input file. StaleResultsProblem compares the text after it
// with the project file's name.
const QString kReportFileLine = QStringLiteral("Name of input data file     : ");

// The fixed-pitch flag and the TypeWriter hint make a substitute font monospaced too, so the
// report's columns stay aligned.
QFont ReportFont(qreal points)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

QFont TextFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws the package's pages with one QPainter on one QPdfWriter and counts them as it goes. page_
// is the paint rect at the writer's resolution, placed at 0,0. pageCount_ appears only in the
// "Page x of y" text, so an instance made with 0 works for measuring Body.
class PackagePainter {
public:
    PackagePainter(QPdfWriter& writer, QPainter& painter, const PackageTitle& title, int pageCount)
        : writer_(writer), painter_(painter), title_(title), pageCount_(pageCount)
    {
        const QSize size = writer.pageLayout().paintRectPixels(writer.resolution()).size();
        page_ = QRect(QPoint(0, 0), size);
        const QFontMetricsF header(TextFont(9), &writer_);
        // Room for the two header lines plus one more line height, which holds the rule and the
        // gap under it. It is rounded up to whole pixels.
        headerHeight_ = static_cast<int>(std::ceil(2 * header.lineSpacing() + header.height()));
    }

    QRect Body() const { return page_.adjusted(0, headerHeight_, 0, 0); }

    // The writer already has an open page before the first call, so only later calls start a new
    // one. After each call pageNumber_ is the number of the current page.
    void NextPage()
    {
        if (pageNumber_ > 0)
            writer_.newPage();
        ++pageNumber_;
    }

    void TitlePage(int reportPages, int graphCount)
    {
        NextPage();
        struct Line {
            QString text;
            qreal points;
            bool bold;
        };
        // The month is written out in English whatever the system locale is.
        const QString date = QLocale(QLocale::English).toString(title_.date, QStringLiteral("MMMM d, yyyy"));
        // Report pages are counted from 2, after the title page: with 3 report pages the contents
        // line reads "pages 2 to 4".
        const std::vector<Line> lines = {
            {QStringLiteral("Calculation Package"), 24, true},
            {QString(), 12, false},
            {title_.project, 16, true},
            {QString(), 12, false},
            {QStringLiteral("Designer: ") + title_.designer, 12, false},
            {QStringLiteral("Job number: ") + title_.jobNumber, 12, false},
            {QStringLiteral("Date: ") + date, 12, false},
            {QString(), 12, false},
            {QStringLiteral("Project file: ") + title_.projectFile, 11, false},
            {QStringLiteral("Program: ") + title_.version, 11, false},
            {QStringLiteral("Contents: the analysis report (pages 2 to %1), %2 result graphs (one per page)")
                 .arg(1 + reportPages)
                 .arg(graphCount),
             10, false},
        };
        // Text starts a quarter of the way down the page. Each line moves down 1.3 times its own
        // font's line spacing, so larger lines take more room.
        qreal y = page_.top() + page_.height() * 0.25;
        for (const Line& line : lines) {
            const QFont font = TextFont(line.points, line.bold);
            const QFontMetricsF metrics(font, &writer_);
            painter_.setFont(font);
            painter_.drawText(QRectF(page_.left(), y, page_.width(), metrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop, line.text);
            y += metrics.lineSpacing() * 1.3;
        }
        // The title page gets a centred page number at the bottom and no header.
        Footer();
    }

    void Header()
    {
        const QFont font = TextFont(9);
        const QFontMetricsF metrics(font, &writer_);
        painter_.setFont(font);
        const qreal lineHeight = metrics.lineSpacing();
        QString left = title_.project;
        if (!title_.jobNumber.isEmpty())
            left += QStringLiteral("  -  Job number ") + title_.jobNumber;
        const QRectF first(page_.left(), page_.top(), page_.width(), lineHeight);
        painter_.drawText(first, Qt::AlignLeft | Qt::AlignTop, left);
        painter_.drawText(first, Qt::AlignRight | Qt::AlignTop, PageText());
        painter_.drawText(first.translated(0, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                          title_.projectFile + QStringLiteral("  -  ") + title_.version);
        const qreal rule = page_.top() + 2 * lineHeight + metrics.descent();
        // The pen is resolution/144 pixels wide, which is 1/144 inch. At 300 dpi that is about
        // 2.08 pixels.
        painter_.setPen(QPen(Qt::black, writer_.resolution() / 144.0));
        painter_.drawLine(QPointF(page_.left(), rule), QPointF(page_.right(), rule));
    }

    void ReportPage(const QStringList& lines, const QFont& font)
    {
        NextPage();
        Header();
        const QFontMetricsF metrics(font, &writer_);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // The first baseline sits one ascent below the top of the body, so the first line starts
        // just under the header. Lines are drawn at the left edge with no wrapping; the font
        // sizing in WriteCalculationPackage is what keeps them inside the width.
        qreal baseline = Body().top() + metrics.ascent();
        for (const QString& line : lines) {
            painter_.drawText(QPointF(page_.left(), baseline), line);
            baseline += metrics.lineSpacing();
        }
    }

    void GraphPage(const TGraphPlot& graph)
    {
        NextPage();
        Header();
        // The graph fills the body under the header. Its view is built fresh from the graph
        // itself.
        PaintGraph(painter_, Body(), writer_.resolution(), graph, TGraphView(graph), GraphMedium::Picture);
    }

private:
    QString PageText() const { return QStringLiteral("Page %1 of %2").arg(pageNumber_).arg(pageCount_); }

    void Footer()
    {
        const QFont font = TextFont(9);
        const QFontMetricsF metrics(font, &writer_);
        painter_.setFont(font);
        // The footer is aligned to the bottom edge of the paint rect, inside the margins.
        painter_.drawText(QRectF(page_.left(), page_.bottom() - metrics.height(), page_.width(), metrics.height()),
                          Qt::AlignHCenter | Qt::AlignBottom, PageText());
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    const PackageTitle& title_;
    int pageCount_;
    int pageNumber_ = 0;
    QRect page_;
    int headerHeight_ = 0;
};

} // namespace

// A positive LoadDirection counts as tension. A compression run without extra t-z curves gives 9
// graphs: unit skin, skin, tip, total, load, combined, axial, t-z and Q-w. A tension run with
// extra t-z curves gives 8 graphs.
std::vector<const TGraphPlot*> PackageGraphs(const TProject& project)
{
    const ProjectGraphs& g = project.Graphs();
    const TProgramData& d = project.Data();
    const bool tension = d.LoadDirection > 0;
    std::vector<const TGraphPlot*> graphs = {&g.pltUSkin, &g.pltSkin};
    if (!tension)
        graphs.push_back(&g.pltTip);
    graphs.insert(graphs.end(), {&g.pltTotal, &g.pltLoad, &g.pltCombine, &g.pltAxial, &g.pltTZcurves});
    if (d.PrintTZCurves != 0)
        graphs.push_back(&g.PltExtraTZ);
    if (!tension)
        graphs.push_back(&g.PltQw);
    return graphs;
}

int WriteCalculationPackage(const QString& pdfPath, const PackageTitle& title, const QStringList& reportLines,
                            const std::vector<const TGraphPlot*>& graphs, QString& error)
{
    // On every early return the file is never committed, and the QSaveFile's temporary is dropped.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1 cannot be written: %2").arg(pdfPath, file.errorString());
        return 0;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kPackageDpi);
    writer.setPageSize(QPageSize(title.english ? QPageSize::Letter : QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginInch, kMarginInch, kMarginInch, kMarginInch), QPageLayout::Inch);
    writer.setTitle(QStringLiteral("Calculation Package - ") + title.project);
    writer.setCreator(title.version);

    // The report's size: the widest line (at least 80 columns) fits the page.
    const QSize paint = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    // The width of "M" at 10 pt, times the columns, is compared with the page width. A wider
    // report is scaled down in proportion and rounded down to a tenth of a point. For example, if
    // 10 pt needs 1.2 times the width, 10 / 1.2 = 8.33 becomes 8.3 pt.
    const int columns = std::max(kLeastReportColumns, WidestLine(reportLines));
    qreal points = kReportPoints;
    const qreal advance = QFontMetricsF(ReportFont(points), &writer).horizontalAdvance(QLatin1Char('M'));
    if (advance * columns > paint.width())
        points = std::floor(points * paint.width() / (advance * columns) * 10.0) / 10.0;
    const QFont reportFont = ReportFont(points);

    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("%1 cannot be written: the PDF could not be started").arg(pdfPath);
        return 0;
    }
    int pageCount = 0;
    {
        // This first painter only measures the body height, which does not depend on the page
        // count. That gives the lines per page, and so the total, before anything is drawn.
        PackagePainter pages(writer, painter, title, 0);
        // The division is truncated, so a partial line never goes past the bottom of the page.
        const int linesPerPage = static_cast<int>(pages.Body().height()
                                                  / QFontMetricsF(reportFont, &writer).lineSpacing());
        const std::vector<QStringList> reportPages = PaginateReport(reportLines, linesPerPage);
        // The title page, plus the report pages, plus one page per graph.
        pageCount = 1 + static_cast<int>(reportPages.size()) + static_cast<int>(graphs.size());
        PackagePainter out(writer, painter, title, pageCount);
        out.TitlePage(static_cast<int>(reportPages.size()), static_cast<int>(graphs.size()));
        for (const QStringList& lines : reportPages)
            out.ReportPage(lines, reportFont);
        for (const TGraphPlot* graph : graphs)
            out.GraphPage(*graph);
    }
    // Ending the painter finishes the PDF, so the commit must come after it.
    painter.end();
    if (!file.commit()) {
        error = QStringLiteral("%1 cannot be written: %2").arg(pdfPath, file.errorString());
        return 0;
    }
    return pageCount;
}

// The project file is checked first. Then the report and the plot file are checked, each for
// existing and for age. Only then is the report's content read.
QString StaleResultsProblem(const QString& projectFile)
{
    const QFileInfo project(projectFile);
    const QFileInfo report(ChangeFileExt(projectFile, QStringLiteral(".ks6o")));
    const QFileInfo plot(ChangeFileExt(projectFile, QStringLiteral(".ks6p")));
    if (!project.isFile())
        return QStringLiteral("the project data file %1 does not exist").arg(project.filePath());
    for (const QFileInfo& output : {report, plot}) {
        if (!output.isFile())
            return QStringLiteral("%1 does not exist: run the project first").arg(output.filePath());
        // A file with the same time as the project file counts as current; only a strictly older
        // one is refused.
        if (output.lastModified() < project.lastModified())
            return QStringLiteral("%1 is older than the project data file: run the project again")
                .arg(output.filePath());
    }
    QFile file(report.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read").arg(report.filePath());
    // Only the first 4096 bytes are decoded. The first line that contains the marker decides the
    // result, comparing the trimmed text after the marker with the project file's name without its
    // folder.
    for (const QString& line : ReportLines(file.read(4096))) {
        const qsizetype at = line.indexOf(kReportFileLine);
        if (at < 0)
            continue;
        if (line.mid(at + kReportFileLine.size()).trimmed() != project.fileName())
            return QStringLiteral("%1 is the report of %2, not of %3: run the project again")
                .arg(report.filePath(), line.mid(at + kReportFileLine.size()).trimmed(), project.fileName());
        return {};
    }
    // Returned when no marker line is found in those bytes.
    return QStringLiteral("%1 is not a report of a run").arg(report.filePath());
}

int WriteProjectPackage(const TProject& project, const QString& pdfPath, const QDate& date, QString& error)
{
    const TProgramData& d = project.Data();
    // error always takes the check's result and is empty when the files are fine.
    // WriteCalculationPackage sets it again if the PDF fails.
    error = StaleResultsProblem(d.DataFileName);
    if (!error.isEmpty())
        return 0;
    // The report is opened again and read in full here; the check above read only its beginning.
    QFile report(ChangeFileExt(d.DataFileName, QStringLiteral(".ks6o")));
    if (!report.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read").arg(report.fileName());
        return 0;
    }
    PackageTitle title;
    title.project = d.Title;
    title.designer = d.Designer;
    title.jobNumber = d.JobNumber;
    title.date = date;
    title.version = ProgramTitle();
    // The name without its folder, the same form StaleResultsProblem compares against.
    title.projectFile = QFileInfo(d.DataFileName).fileName();
    title.english = d.UnitSystem == UnitSystem::English;
    return WriteCalculationPackage(pdfPath, title, ReportLines(report.readAll()), PackageGraphs(project), error);
}

} // namespace kestro
