#pragma once
// The tool bar's pictures and the program's icon, drawn here so that the
// program ships no image files. Call only once the application object exists.

#include <QIcon>

namespace kestro {

enum class ToolIcon {
    NewFile,
    OpenFile,
    SaveFile,
    Run,
    SoilLayers,
    ViewOutput,
    SoilProfile,
    CombinedPlot,
    TZCurves,
    LoadSettlement
};

QIcon ToolBarIcon(ToolIcon icon);

// A pile driven into layered soil under a load.
QIcon ProgramIcon();

} // namespace kestro
