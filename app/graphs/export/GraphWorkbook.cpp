#include "GraphWorkbook.h"

#include "CNumericLocale.h"
#include "ColumnLetters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace kestro {

namespace {

// A call of the spreadsheet library that failed; caught at the top, where the
// workbook is given up and its temporary file removed.
struct LibraryFailure {
    lxw_error code;
};

void Check(lxw_error code)
{
    if (code != LXW_NO_ERROR)
        throw LibraryFailure {code};
}

template <typename T> T* Made(T* object)
{
    // The library's constructors return null only when memory or a name fails;
    // names here are always valid, so memory is the cause left.
    if (object == nullptr)
        throw LibraryFailure {LXW_ERROR_MEMORY_MALLOC_FAILED};
    return object;
}

QString Padded(int left, const char* text, int right)
{
    return QString(left, u' ') + QLatin1String(text) + QString(right, u' ');
}

QString Number(int value) { return QString::number(value); }

// Rows and columns as the library counts them (from 0).
constexpr lxw_row_t Row(int spreadsheetRow) { return static_cast<lxw_row_t>(spreadsheetRow - 1); }
constexpr lxw_col_t Col(int spreadsheetColumn) { return static_cast<lxw_col_t>(spreadsheetColumn - 1); }

// Legend sheet: columns B to F.
enum LegendColumn { ColNumber = 2, ColPlotName, ColSheetName, ColChartName, ColStatus };
constexpr int LegendHeadingRow = 2;
constexpr int FirstCurveRow = 6; // data sheets: row 4 curve names, row 5 "X" and "Y"

// Width (in the library's units, the width of a digit of the default font)
// that shows the longest text of a column: the library has no autofit, so the
// width is estimated from the characters, a blank as less than half a digit,
// bold text a tenth wider, and a digit's margin.
double ColumnWidth(const QStringList& texts, const QString& boldHeading)
{
    const auto width = [](const QString& text, double factor) {
        double digits = 0.0;
        for (const QChar c : text)
            digits += c == u' ' ? 0.45 : 1.0;
        return digits * factor;
    };
    double widest = width(boldHeading, 1.1);
    for (const QString& text : texts)
        widest = std::max(widest, width(text, 1.0));
    return std::ceil(widest) + 1.0;
}

int PointRows(const TLine& curve) { return curve.PointCount(); }

bool HasChart(const TGraphPlot& graph)
{
    for (int c = 0; c < graph.CurveCount(); ++c)
        if (PointRows(graph.Curve(c)) > 0)
            return true;
    return false;
}

class WorkbookWriter {
public:
    // Nothing is written to `fileName` before Close.
    explicit WorkbookWriter(const QByteArray& fileName) :
      owned_(Made(workbook_new(fileName.constData())), &lxw_workbook_free), workbook_(owned_.get())
    {
        heading_ = Made(workbook_add_format(workbook_));
        format_set_bold(heading_);
        format_set_align(heading_, LXW_ALIGN_VERTICAL_CENTER);
    }

    void Write(const std::vector<const TGraphPlot*>& graphs)
    {
        legend_ = Made(workbook_add_worksheet(workbook_, "Legend"));
        const std::array<QString, 5> headings {Padded(5, "N", 4), Padded(29, "Plot Name", 29),
                                               Padded(2, "Sheet Name", 2), Padded(2, "Chart Name", 2),
                                               Padded(10, "Status", 10)};
        for (int i = 0; i < 5; ++i)
            Check(worksheet_write_string(legend_, Row(LegendHeadingRow), Col(ColNumber + i),
                                         headings[static_cast<std::size_t>(i)].toUtf8().constData(),
                                         heading_));

        int k = 0;
        for (const TGraphPlot* graph : graphs)
            WriteGraph(*graph, ++k);

        for (int i = 0; i < 5; ++i)
            Check(worksheet_set_column(
                legend_, Col(ColNumber + i), Col(ColNumber + i),
                ColumnWidth(legendTexts_[static_cast<std::size_t>(i)], headings[static_cast<std::size_t>(i)]),
                nullptr));
    }

    // Writes the file; the library's error when it cannot.
    lxw_error Close()
    {
        return workbook_close(owned_.release()); // closing frees it, whatever the outcome
    }

private:
    void LegendText(int row, int column, const QString& text)
    {
        Check(worksheet_write_string(legend_, Row(row), Col(column), text.toUtf8().constData(), nullptr));
        legendTexts_[static_cast<std::size_t>(column - ColNumber)] << text;
    }

    void WriteGraph(const TGraphPlot& graph, int k)
    {
        const int row = k + LegendHeadingRow;
        const QString page = QStringLiteral("Page_") + Number(k);
        const bool chart = HasChart(graph);

        Check(worksheet_write_number(legend_, Row(row), Col(ColNumber), k, nullptr));
        legendTexts_[0] << Number(k);
        LegendText(row, ColPlotName, graph.Caption);
        Check(worksheet_write_url_opt(legend_, Row(row), Col(ColSheetName),
                                      ("internal:" + page + "!A1").toUtf8().constData(), nullptr,
                                      page.toUtf8().constData(), nullptr));
        legendTexts_[ColSheetName - ColNumber] << page;
        // A graph with nothing to plot has no chart sheet, so no chart name.
        if (chart)
            LegendText(row, ColChartName, QStringLiteral("Plot_") + Number(k));

        WriteDataSheet(graph, page);
        if (chart)
            WriteChartSheet(graph, page, QStringLiteral("Plot_") + Number(k));
        LegendText(row, ColStatus, QStringLiteral("Complete"));
    }

    void WriteDataSheet(const TGraphPlot& graph, const QString& page)
    {
        lxw_worksheet* sheet = Made(workbook_add_worksheet(workbook_, page.toUtf8().constData()));
        Check(worksheet_write_url_opt(sheet, 0, Col(7), "internal:Legend!A1", nullptr, "Go to Legend Page",
                                      nullptr));
        Text(sheet, 1, 1, graph.Caption);
        Text(sheet, 2, 1, QStringLiteral("X"));
        Text(sheet, 2, 2, graph.XTitle());
        Text(sheet, 3, 1, QStringLiteral("Y"));
        Text(sheet, 3, 2, graph.YTitle());
        for (int c = 0; c < graph.CurveCount(); ++c) {
            const TLine& curve = graph.Curve(c);
            const int xColumn = 2 * c + 1;
            Text(sheet, 4, xColumn, graph.DisplayName(curve));
            Text(sheet, 5, xColumn, QStringLiteral("X"));
            Text(sheet, 5, xColumn + 1, QStringLiteral("Y"));
            for (int j = 0; j < PointRows(curve); ++j) {
                const TFloatPoint& point = curve.Points[static_cast<std::size_t>(j)];
                Value(sheet, FirstCurveRow + j, xColumn, point.x);
                Value(sheet, FirstCurveRow + j, xColumn + 1, point.y);
            }
        }
    }

    void WriteChartSheet(const TGraphPlot& graph, const QString& page, const QString& name)
    {
        lxw_chartsheet* sheet = Made(workbook_add_chartsheet(workbook_, name.toUtf8().constData()));
        // Scatter with straight lines and a marker at every point.
        lxw_chart* chart = Made(workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS));
        for (int c = 0; c < graph.CurveCount(); ++c) {
            const TLine& curve = graph.Curve(c);
            if (PointRows(curve) == 0)
                continue; // its columns hold only its name: no range to plot
            const int lastRow = FirstCurveRow + PointRows(curve) - 1;
            lxw_chart_series* series =
                Made(chart_add_series(chart, Range(page, 2 * c + 1, lastRow).constData(),
                                      Range(page, 2 * c + 2, lastRow).constData()));
            const QString displayName = graph.DisplayName(curve);
            // The library reads a name starting with "=" as a formula; such a
            // name is taken from its cell in row 4 instead.
            if (displayName.startsWith(u'='))
                chart_series_set_name_range(series, page.toUtf8().constData(), Row(4), Col(2 * c + 1));
            else
                chart_series_set_name(series, displayName.toUtf8().constData());
        }
        chart_title_off(chart);
        chart_axis_set_name(chart->x_axis, graph.XTitle().toUtf8().constData());
        chart_axis_set_name(chart->y_axis, graph.YTitle().toUtf8().constData());
        chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
        chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
        // Depth downwards: the x axis then crosses at the top.
        if (graph.XOnTop)
            chart_axis_set_reverse(chart->y_axis);
        Check(chartsheet_set_chart(sheet, chart));
    }

    // "=Page_k!$A$6:$A$45": rows 6 to lastRow of one column.
    static QByteArray Range(const QString& page, int column, int lastRow)
    {
        const QString letters = ColumnLetters(column);
        return (QStringLiteral("=") + page + QStringLiteral("!$") + letters + QStringLiteral("$") +
                Number(FirstCurveRow) + QStringLiteral(":$") + letters + QStringLiteral("$") +
                Number(lastRow))
            .toUtf8();
    }

    static void Text(lxw_worksheet* sheet, int row, int column, const QString& text)
    {
        Check(worksheet_write_string(sheet, Row(row), Col(column), text.toUtf8().constData(), nullptr));
    }

    // Cells hold numbers, which the charts plot. A value that is not finite
    // has no number form in the file and is left as an empty cell.
    static void Value(lxw_worksheet* sheet, int row, int column, long double value)
    {
        const double number = static_cast<double>(value);
        if (std::isfinite(number))
            Check(worksheet_write_number(sheet, Row(row), Col(column), number, nullptr));
    }

    // Freed without writing when the workbook is given up before Close.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> owned_;
    lxw_workbook* workbook_;
    lxw_format* heading_ = nullptr;
    lxw_worksheet* legend_ = nullptr;
    std::array<QStringList, 5> legendTexts_; // columns B to F, for their widths
};

QString LibraryError(lxw_error code) { return QString::fromUtf8(lxw_strerror(code)); }

// The largest column and row a graph fills, or an error text when the
// worksheet cannot hold it.
QString CheckFits(const TGraphPlot& graph, int k)
{
    if (2 * graph.CurveCount() > WorksheetColumnCount)
        return QStringLiteral("Graph %1 (%2) has %3 curves; a worksheet holds at most %4.")
            .arg(k)
            .arg(graph.Caption)
            .arg(graph.CurveCount())
            .arg(WorksheetColumnCount / 2);
    for (int c = 0; c < graph.CurveCount(); ++c)
        if (PointRows(graph.Curve(c)) > WorksheetRowCount - FirstCurveRow + 1)
            return QStringLiteral("Graph %1 (%2) has %3 points in curve %4; a worksheet holds at most %5.")
                .arg(k)
                .arg(graph.Caption)
                .arg(PointRows(graph.Curve(c)))
                .arg(c + 1)
                .arg(WorksheetRowCount - FirstCurveRow + 1);
    return {};
}

// A former file of the chosen name that is marked read-only is kept: the
// rename below would replace it (the folder's permission decides, not the
// file's), which the user who marked it did not ask for. The marks are read
// as well as access, so it is kept when the program runs as root too.
bool ReadOnlyFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return false;
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

// The finished file's data on the disk before it takes the chosen name, so a
// crash or power loss just after the rename cannot leave an empty file there.
bool FlushedToDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

} // namespace

QString WorkbookTemporaryPath(const QString& path)
{
    return path + u'.' + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".part");
}

WorkbookOutcome WriteGraphWorkbook(const QString& path, const std::vector<const TGraphPlot*>& graphs)
{
    int k = 0;
    for (const TGraphPlot* graph : graphs)
        if (QString tooLarge = CheckFits(*graph, ++k); !tooLarge.isEmpty())
            return {false, tooLarge};
    if (ReadOnlyFile(path))
        return {false, QStringLiteral("The workbook could not be saved as %1: the file is read-only.").arg(path)};

    const QString temporary = WorkbookTemporaryPath(path);
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const CNumericLocale numbersWithPoint; // the library writes numbers with printf
    lxw_error closed = LXW_NO_ERROR;
    try {
        WorkbookWriter writer(temporaryName);
        writer.Write(graphs);
        closed = writer.Close();
    } catch (const LibraryFailure& failure) {
        closed = failure.code;
    }
    if (closed != LXW_NO_ERROR) {
        QFile::remove(temporary);
        return {false, LibraryError(closed)};
    }
    // rename() replaces a former file at once: it is either the former file
    // or the complete new one.
    if (!FlushedToDisk(temporary) ||
        std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return {false, QStringLiteral("The workbook could not be saved as %1: %2").arg(path, reason)};
    }
    return {true, {}};
}

} // namespace kestro
