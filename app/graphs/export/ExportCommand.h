#pragma once
// "Generate Excel File" without a screen: asks for the workbook's name
// through the file dialogs (by default the project's path with ".xlsx"),
// writes the graphs there and opens the workbook with the desktop's default
// program through the launcher. Tests answer both with recorders.

#include "GraphPlot.h"

#include <QString>
#include <vector>

namespace kestro {

enum class ExportOutcome {
    Cancelled, // the save dialog was cancelled: nothing written
    Failed, // the workbook could not be written: the reason was shown, nothing left at the name
    Written // written (and handed to the desktop, which may fail to open it: then said)
};

// The workbook's name offered first: the project data file's path with ".xlsx".
QString DefaultWorkbookPath(const QString& projectDataFile);

ExportOutcome GenerateWorkbook(const std::vector<const TGraphPlot*>& graphs, const QString& projectDataFile);

} // namespace kestro
