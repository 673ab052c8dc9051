#pragma once
// The result graphs written to a spreadsheet workbook (.xlsx): a "Legend"
// sheet listing the graphs, then per graph k a data sheet "Page_k" with its
// curves in pairs of columns and a chart sheet "Plot_k" with one XY scatter
// series per curve.
//
// The workbook is written to a temporary file beside `path` and renamed to
// `path` only when complete, so a failed export leaves no partial file under
// the chosen name (a former file of that name stays as it was). A former file
// marked read-only is kept and the export refused.

#include "GraphPlot.h"

#include <QString>
#include <vector>

namespace kestro {

struct WorkbookOutcome {
    bool Written = false;
    // Why nothing was written: the spreadsheet library's error text, or the
    // file system's when the finished file could not take its name.
    QString Error;
};

// Writes `graphs` in the order given (numbered 1, 2, ... in the sheet names).
// A graph without curves or points gets its data sheet and no chart.
WorkbookOutcome WriteGraphWorkbook(const QString& path, const std::vector<const TGraphPlot*>& graphs);

// The file the workbook is written to before it is renamed to `path`:
// `path` followed by ".<process id>.part", in the same folder, so the rename
// replaces a former file at once.
QString WorkbookTemporaryPath(const QString& path);

} // namespace kestro
