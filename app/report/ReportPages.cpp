/*
 * Turns the bytes of a report file into lines without trailing blanks and groups them into pages.
 * ReportLines decodes and splits the text, PaginateReport starts a new page at each mark and
 * whenever a page is full, and WidestLine gives the longest line for sizing the font.
 */
#include "ReportPages.h"

#include "CodePage.h"

#include <algorithm>

namespace kestro {

QStringList ReportLines(const QByteArray& bytes)
{
    QString text = DecodeCodePage(bytes);
    // CR is removed before splitting, so CR LF and LF files give the same lines.
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        line.truncate(end);
    }
    return lines;
}

bool IsPageBreakMark(const QString& line) { return line == QStringLiteral("1"); }

std::vector<QStringList> PaginateReport(const QStringList& lines, int linesPerPage)
{
    // A count of zero or less is raised to 1, so each kept line becomes its own page.
    linesPerPage = std::max(1, linesPerPage);
    std::vector<QStringList> pages;
    QStringList page;
    auto finish = [&] {
        if (!page.isEmpty())
            pages.push_back(page);
        page.clear();
    };
    for (const QString& line : lines) {
        if (IsPageBreakMark(line)) {
            finish();
            continue;
        }
        // Blank lines are dropped only while the page is still empty, for example right after a
        // mark. Blank lines inside a page are kept.
        if (page.isEmpty() && line.isEmpty())
            continue;
        page << line;
        if (page.size() == linesPerPage)
            finish();
    }
    finish();
    return pages;
}

int WidestLine(const QStringList& lines)
{
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, static_cast<int>(line.size()));
    return widest;
}

} // namespace kestro
