#include "ChildWindows.h"

#include "MainForm.h"
#include "SoilLayersDialog.h"

namespace kestro {

void RegisterChildWindows(TMainForm& form)
{
    TDialogRegistry& dialogs = form.Dialogs();
    // One line per input dialog.
    dialogs.Register(DialogKey::SoilLayers, [](TMainForm& f) { return new TDlgSoilLayers(f.Project()); });
    // The graph window (shows one TGraphPlot):
    //   form.SetGraphWindowFactory([](TMainForm& f, TGraphPlot& g) { return new TPlotForm(f, g); });
    // The results loader (the project's ".ks6p" into the graphs):
    //   form.SetResultsLoader([](TProject& p, const QString& file, bool report) { ... });
    // The Excel export dialog (modal, from the hidden Graphics item):
    //   form.SetExportDialogFactory([](TMainForm& f) { return new TExportDlg(f); });
}

} // namespace kestro
