/*
 * Reads a written .xlsx back by running the external unzip program for each part it needs and
 * parsing that part's XML with QXmlStreamReader, keeping no state but the workbook path. Sheets
 * joins the sheet entries of xl/workbook.xml with the targets of the workbook's relationship part.
 * Cells joins a worksheet's cell elements with the shared-string table and the cell formats of
 * xl/styles.xml. ChartOf follows relationships from a chart sheet to its drawing and from the
 * drawing to its chart. Every public call unzips again, so each result reflects the file as it is
 * at that call.
 */
#include "xlsx_readback.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

#include <utility>

namespace kestro::testing {

namespace {

// Runs unzip with the given arguments and returns what it wrote to standard output. A run that has
// not finished within 30 seconds, or that did not exit normally, gives an empty array, so callers
// read such a failure as empty input.
QByteArray Unzip(const QStringList& arguments)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit)
        return {};
    return unzip.readAllStandardOutput();
}

// Returns the first attribute whose qualified or local name equals name, or an empty string when
// none does. Callers then read a missing numeric attribute as 0 through toInt.
QString Attribute(const QXmlStreamReader& xml, QStringView name)
{
    // Matches "id" as well as "r:id": the prefixes differ between writers.
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.qualifiedName() == name || attribute.name() == name)
            return attribute.value().toString();
    return {};
}

// The folder of a part ("xl/chartsheets" for "xl/chartsheets/sheet1.xml").
QString Folder(const QString& part) { return QFileInfo(part).path(); }

// Bold flag and vertical alignment of one cellXfs entry, the list that a cell's s attribute
// indexes by position.
struct Style {
    bool bold = false;
    QString vertical;
};

// Builds the cellXfs list in file order. Fonts are collected first as bold flags in the order of
// the fonts element, because an xf names its font by position: with fonts [regular, bold], an xf
// with fontId="1" is bold. The two in-section flags keep out the xf elements of cellStyleXfs and
// any font element outside the fonts element.
std::vector<Style> CellStyles(const QByteArray& styles)
{
    std::vector<bool> boldFonts;
    std::vector<Style> cellStyles;
    QXmlStreamReader xml(styles);
    bool inFonts = false, inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"fonts")
                inFonts = true;
            else if (name == u"cellXfs")
                inCellXfs = true;
            else if (inFonts && name == u"font")
                boldFonts.push_back(false);
            else if (inFonts && name == u"b" && !boldFonts.empty())
                boldFonts.back() = true;
            else if (inCellXfs && name == u"xf") {
                // A missing fontId reads as 0. A fontId past the collected fonts gives a non-bold
                // style instead of reading past the vector.
                const int font = Attribute(xml, u"fontId").toInt();
                cellStyles.push_back(
                    {font < static_cast<int>(boldFonts.size()) && boldFonts[static_cast<std::size_t>(font)],
                     {}});
            } else if (inCellXfs && name == u"alignment" && !cellStyles.empty())
                cellStyles.back().vertical = Attribute(xml, u"vertical");
        } else if (xml.isEndElement()) {
            if (name == u"fonts")
                inFonts = false;
            else if (name == u"cellXfs")
                inCellXfs = false;
        }
    }
    return cellStyles;
}

} // namespace

XlsxReadback::XlsxReadback(QString path) : path_(std::move(path)) { }

QStringList XlsxReadback::Entries() const
{
    // unzip -Z1 lists one entry name per line; the empty piece after the final newline is dropped.
    return QString::fromUtf8(Unzip({QStringLiteral("-Z1"), path_})).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray XlsxReadback::Entry(const QString& part) const
{
    return Unzip({QStringLiteral("-p"), path_, part});
}

std::map<QString, QString> XlsxReadback::Relationships(const QString& part) const
{
    // The relationships of a part live beside it in _rels: for "xl/workbook.xml" that is
    // "xl/_rels/workbook.xml.rels". A part without such an entry reads as empty and gives an empty
    // map.
    const QString rels =
        Folder(part) + QStringLiteral("/_rels/") + QFileInfo(part).fileName() + QStringLiteral(".rels");
    std::map<QString, QString> targets;
    QXmlStreamReader xml(Entry(rels));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            // A Target starting with "/" is rooted at the top of the zip and only loses the slash.
            // Any other Target is relative to the part's folder and is cleaned, so
            // "../drawings/drawing1.xml" seen from "xl/chartsheets/sheet1.xml" becomes
            // "xl/drawings/drawing1.xml". A repeated Id keeps its last target.
            const QString target = Attribute(xml, u"Target");
            targets[Attribute(xml, u"Id")] =
                target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(Folder(part) + u'/' + target);
        }
    }
    return targets;
}

std::vector<XlsxReadback::Sheet> XlsxReadback::Sheets() const
{
    const auto targets = Relationships(QStringLiteral("xl/workbook.xml"));
    std::vector<Sheet> sheets;
    QXmlStreamReader xml(Entry(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
            // Attribute also matches the local name "id", so the lookup works whatever prefix the
            // writer used. A sheet whose id has no relationship gets an empty part.
            const auto target = targets.find(Attribute(xml, u"r:id"));
            const QString part = target == targets.end() ? QString() : target->second;
            // The sheet is a chart sheet when its part lies in a chartsheets folder:
            // "xl/chartsheets/sheet1.xml" is one, "xl/worksheets/sheet1.xml" is not, and an empty
            // part is not either.
            sheets.push_back({Attribute(xml, u"name"), part.contains(QStringLiteral("/chartsheets/")), part});
        }
    }
    return sheets;
}

QStringList XlsxReadback::SheetNames() const
{
    QStringList names;
    for (const Sheet& sheet : Sheets())
        names << sheet.name;
    return names;
}

// Returns a pointer into sheets, so each caller keeps its own copy of the vector alive for as long
// as it uses the result. When two sheets share a name, the first one wins.
const XlsxReadback::Sheet* XlsxReadback::Find(const std::vector<Sheet>& sheets, const QString& name) const
{
    for (const Sheet& sheet : sheets)
        if (sheet.name == name)
            return &sheet;
    return nullptr;
}

QStringList XlsxReadback::SharedStrings() const
{
    QStringList strings;
    QXmlStreamReader xml(Entry(QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        // Each si element opens a new entry, so an entry's index is the number that a cell of type
        // "s" holds. A rich-text si with several t runs is joined into one string.
        if (xml.isStartElement() && xml.name() == u"si")
            strings << QString();
        else if (xml.isStartElement() && xml.name() == u"t" && !strings.isEmpty())
            strings.back() += xml.readElementText();
    }
    return strings;
}

std::map<QString, XlsxReadback::Cell> XlsxReadback::Cells(const QString& sheet) const
{
    std::map<QString, Cell> cells;
    const auto sheets = Sheets();
    const Sheet* found = Find(sheets, sheet);
    if (found == nullptr)
        return cells;
    // The shared strings and the styles are read once per call, before the sheet is walked.
    const QStringList strings = SharedStrings();
    const std::vector<Style> styles = CellStyles(Entry(QStringLiteral("xl/styles.xml")));
    QXmlStreamReader xml(Entry(found->part));
    QString reference, type;
    Style style;
    while (!xml.atEnd()) {
        xml.readNext();
        // A cell's reference, type and style are kept until its v element is reached. A missing s
        // reads as 0, and an s past the end of the styles gives a default, non-bold style.
        if (xml.isStartElement() && xml.name() == u"c") {
            reference = Attribute(xml, u"r");
            type = Attribute(xml, u"t");
            const int s = Attribute(xml, u"s").toInt();
            style = s < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(s)] : Style {};
        } else if (xml.isStartElement() && xml.name() == u"v") {
            // Only cells that have a v element are recorded, keyed by their r reference. A later
            // cell with the same reference replaces the earlier one.
            const QString value = xml.readElementText();
            // A missing t or t="n" marks a number. For t="s" the value is an index into the shared
            // strings, and an index past the end gives an empty string through QList::value. Any
            // other type keeps the raw value as its text.
            Cell cell {type.isEmpty() || type == u"n", value, style.bold, style.vertical};
            if (type == u"s")
                cell.text = strings.value(value.toInt());
            cells[reference] = cell;
        }
    }
    return cells;
}

std::map<QString, XlsxReadback::Link> XlsxReadback::Hyperlinks(const QString& sheet) const
{
    std::map<QString, Link> links;
    const auto sheets = Sheets();
    // Each hyperlink is keyed by its ref. Its location and display are empty when the element
    // lacks them.
    if (const Sheet* found = Find(sheets, sheet)) {
        QXmlStreamReader xml(Entry(found->part));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"hyperlink")
                links[Attribute(xml, u"ref")] = {Attribute(xml, u"location"), Attribute(xml, u"display")};
    }
    return links;
}

std::map<int, double> XlsxReadback::ColumnWidths(const QString& sheet) const
{
    std::map<int, double> widths;
    const auto sheets = Sheets();
    if (const Sheet* found = Find(sheets, sheet)) {
        QXmlStreamReader xml(Entry(found->part));
        // A col element covers the columns from min to max, so <col min="2" max="4" width="12"/>
        // sets columns 2, 3 and 4 to 12. A later col that covers the same column overrides it.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"col")
                for (int c = Attribute(xml, u"min").toInt(); c <= Attribute(xml, u"max").toInt(); ++c)
                    widths[c] = Attribute(xml, u"width").toDouble();
    }
    return widths;
}

std::optional<XlsxReadback::Chart> XlsxReadback::ChartOf(const QString& chartSheet) const
{
    const auto sheets = Sheets();
    const Sheet* found = Find(sheets, chartSheet);
    if (found == nullptr || !found->chart)
        return std::nullopt;
    // chart sheet -> drawing -> chart
    const auto sheetTargets = Relationships(found->part);
    if (sheetTargets.empty())
        return std::nullopt;
    const QString drawing = sheetTargets.begin()->second;
    const auto drawingTargets = Relationships(drawing);
    if (drawingTargets.empty())
        return std::nullopt;

    Chart chart;
    QXmlStreamReader xml(Entry(drawingTargets.begin()->second));
    QStringList path; // local names of the open elements
    while (!xml.atEnd()) {
        xml.readNext();
        // Each end element pops its start, so path stays the chain of elements that are open.
        if (xml.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        // The parent is read before the current name is pushed.
        const QString parent = path.isEmpty() ? QString() : path.back();
        path << name;
        // inSeries only holds after a ser start, which added a series, so series.back() below
        // exists. inAxis likewise follows the valAx or catAx start that added an axis.
        const bool inSeries = path.contains(QStringLiteral("ser"));
        const bool inAxis = path.contains(QStringLiteral("valAx")) || path.contains(QStringLiteral("catAx"));
        if (name == u"autoTitleDeleted")
            chart.autoTitleDeleted = Attribute(xml, u"val") == u"1";
        else if (parent == u"plotArea" && name.endsWith(QStringLiteral("Chart")))
            chart.kind = name;
        else if (name == u"scatterStyle")
            chart.style = Attribute(xml, u"val");
        else if (name == u"ser")
            chart.series.emplace_back();
        else if (inSeries && name == u"f") {
            // readElementText consumes the end element, which the loop then never sees, so the
            // name is popped here by hand; the v and t branches do the same. After the pop, the
            // enclosing tx, xVal or yVal tells which reference the formula is.
            const QString formula = xml.readElementText();
            path.removeLast();
            if (path.contains(QStringLiteral("tx")))
                chart.series.back().nameRef = formula;
            else if (path.contains(QStringLiteral("xVal")))
                chart.series.back().x = formula;
            else if (path.contains(QStringLiteral("yVal")))
                chart.series.back().y = formula;
        } else if (inSeries && name == u"v" && path.contains(QStringLiteral("tx"))) {
            // The cached text of the series name, found under tx whether the name is a literal or
            // a reference.
            chart.series.back().name = xml.readElementText();
            path.removeLast();
        } else if (inSeries && name == u"ptCount" && path.contains(QStringLiteral("xVal")))
            chart.series.back().xCachedPoints = Attribute(xml, u"val").toInt();
        else if (name == u"valAx" || name == u"catAx")
            chart.axes.emplace_back();
        else if (inAxis && name == u"orientation")
            chart.axes.back().orientation = Attribute(xml, u"val");
        else if (inAxis && name == u"axPos")
            chart.axes.back().position = Attribute(xml, u"val");
        else if (inAxis && name == u"majorGridlines")
            chart.axes.back().majorGridlines = true;
        else if (inAxis && name == u"t" && path.contains(QStringLiteral("title"))) {
            // Several text runs of one axis title are joined in order.
            chart.axes.back().title += xml.readElementText();
            path.removeLast();
        } else if (name == u"legend")
            chart.legend = true;
    }
    return chart;
}

} // namespace kestro::testing
