#pragma once
// The calculation package of a run: one PDF file an engineer signs and
// files. A title page (project, designer, job number, date, program
// version), the report in a fixed-width font with a header and the page
// number on every page, then the result graphs of the run, one per page, in
// the order of the Graphics menu, drawn by the same painter as the screen.
//
// The package is made from the project's own files: the report and the plot
// data file beside the project data file. It is refused when they are
// missing, older than the project data file, or when the report belongs to
// another project file; so a package never shows results of other input.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestro {

class TGraphPlot;
class TProject;

struct PackageTitle {
    QString project; // the project's title
    QString designer;
    QString jobNumber;
    QDate date; // the day the package is made
    QString version; // "KESTRO 2014.6.8"
    QString projectFile; // the project data file's name, without folder
    bool english = true; // Letter pages for English units, A4 for SI
};

// The result graphs of a run with results loaded, in the order of the
// Graphics menu, less those the menu leaves disabled: the extra t-z curves
// when none were asked for; tip resistance and the Q-w curve under tension.
std::vector<const TGraphPlot*> PackageGraphs(const TProject& project);

// Writes the package to `pdfPath`, complete or not at all (a temporary file
// beside it is renamed). Returns the number of pages, or 0 with `error` set.
int WriteCalculationPackage(const QString& pdfPath, const PackageTitle& title, const QStringList& reportLines,
                            const std::vector<const TGraphPlot*>& graphs, QString& error);

// Why the project's results cannot go into a package, else an empty text:
// no report or plot data file beside the project data file, either older
// than it, or a report naming another input data file.
QString StaleResultsProblem(const QString& projectFile);

// The package of a project whose results are loaded (LoadResults): checks
// the files (StaleResultsProblem), reads the report and writes the PDF.
// Returns the number of pages, or 0 with `error` set.
int WriteProjectPackage(const TProject& project, const QString& pdfPath, const QDate& date, QString& error);

} // namespace kestro
