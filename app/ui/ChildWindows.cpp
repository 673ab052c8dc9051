#include "ChildWindows.h"

#include "MainForm.h"
#include "PlotForm.h"
#include "ResultsLoader.h"

namespace kestro {

void RegisterChildWindows(TMainForm& form)
{
    [[maybe_unused]] TDialogRegistry& dialogs = form.Dialogs();
    // One line per input dialog, for example:
    //   dialogs.Register(DialogKey::Title, [](TMainForm& f) { return new TdlgTitle(f); });
    // The graph window: shows one TGraphPlot.
    form.SetGraphWindowFactory([](TMainForm&, TGraphPlot& graph) { return new TPlotForm(graph); });
    // The results loader (the project's ".ks6p" into the graphs).
    form.SetResultsLoader(LoadResults);
    // The Excel export dialog (modal, from the hidden Graphics item):
    //   form.SetExportDialogFactory([](TMainForm& f) { return new TExportDlg(f); });
}

} // namespace kestro
