#pragma once
// The report of a run laid out on pages: its lines as the engine wrote them,
// a new page at each page-break mark (a line holding only "1" in column 1,
// which the engine writes before the input echo and before the results) and
// whenever a page is full. The marks themselves are not printed.

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace kestro {

// The lines of a report file (CR LF or LF), in the files' code page,
// without trailing blanks; a last empty line is dropped.
QStringList ReportLines(const QByteArray& bytes);

// Whether the line is a page-break mark.
bool IsPageBreakMark(const QString& line);

// The lines of each page, at most `linesPerPage` (at least 1) per page; blank
// lines at the top of a page are dropped, since a page break already parts
// what comes before. An empty report gives no page.
std::vector<QStringList> PaginateReport(const QStringList& lines, int linesPerPage);

// The widest line, in characters.
int WidestLine(const QStringList& lines);

} // namespace kestro
