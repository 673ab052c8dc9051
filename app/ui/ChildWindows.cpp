#include "ChildWindows.h"

#include "MainForm.h"
#include "PlotForm.h"
#include "ResultsLoader.h"
#include "SoilLayersDialog.h"

namespace kestro {

void RegisterChildWindows(TMainForm& form)
{
    TDialogRegistry& dialogs = form.Dialogs();
    // One line per input dialog.
    dialogs.Register(DialogKey::SoilLayers, [](TMainForm& f) { return new TDlgSoilLayers(f.Project()); });
    // The graph window: shows one TGraphPlot.
    form.SetGraphWindowFactory([](TMainForm&, TGraphPlot& graph) { return new TPlotForm(graph); });
    // The results loader (the project's ".ks6p" into the graphs).
    form.SetResultsLoader(LoadResults);
    // The Excel export dialog (modal, from the hidden Graphics item):
    //   form.SetExportDialogFactory([](TMainForm& f) { return new TExportDlg(f); });
}

} // namespace kestro
