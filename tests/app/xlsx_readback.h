#pragma once
// Reads a written .xlsx workbook back for tests, as a spreadsheet program
// would: the workbook is a zip of XML parts (read with `unzip -p`), the
// sheets are listed in xl/workbook.xml and found through the relationship
// parts, strings through the shared-string table, cell formats through
// xl/styles.xml, and a chart sheet's chart through its drawing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace kestro::testing {

class XlsxReadback {
public:
    // Reads nothing yet; every accessor unzips the parts it needs.
    explicit XlsxReadback(QString path);

    // The names of the parts in the zip, and one part's bytes (empty when absent).
    QStringList Entries() const;
    QByteArray Entry(const QString& part) const;

    struct Sheet {
        QString name;
        bool chart = false; // a chart sheet; otherwise a worksheet
        QString part; // e.g. "xl/worksheets/sheet2.xml"
    };
    // In workbook order.
    std::vector<Sheet> Sheets() const;
    QStringList SheetNames() const;

    struct Cell {
        bool number = false; // a number cell; otherwise a string
        QString text; // the number as written in the file, or the string
        bool bold = false;
        QString verticalAlignment; // "center", ... or empty
    };
    // The cells of a worksheet by reference ("A1").
    std::map<QString, Cell> Cells(const QString& sheet) const;

    struct Link {
        QString location; // internal target, e.g. "Page_1!A1"
        QString display;
    };
    std::map<QString, Link> Hyperlinks(const QString& sheet) const;

    // Widths of columns set in the sheet, by 1-based column number.
    std::map<int, double> ColumnWidths(const QString& sheet) const;

    struct Series {
        QString name; // literal name, or the cached text of a name reference
        QString nameRef; // the name's cell reference, when it has one
        QString x; // x values reference, e.g. "Page_1!$A$6:$A$45"
        QString y;
        int xCachedPoints = 0; // points held in the chart's cache
    };
    struct Axis {
        QString title;
        bool majorGridlines = false;
        QString orientation; // "minMax" or "maxMin"
        QString position; // "b", "t", "l", "r"
    };
    struct Chart {
        QString kind; // plot element, e.g. "scatterChart"
        QString style; // scatterStyle, e.g. "lineMarker"
        bool autoTitleDeleted = false;
        std::vector<Series> series;
        std::vector<Axis> axes; // in file order: the x axis first for a scatter chart
        bool legend = false;
    };
    // The chart of a chart sheet; nothing when the sheet holds none.
    std::optional<Chart> ChartOf(const QString& chartSheet) const;

private:
    const Sheet* Find(const std::vector<Sheet>& sheets, const QString& name) const;
    // Targets of a part's relationships by id, as paths inside the zip.
    std::map<QString, QString> Relationships(const QString& part) const;
    QStringList SharedStrings() const;

    QString path_;
};

} // namespace kestro::testing
