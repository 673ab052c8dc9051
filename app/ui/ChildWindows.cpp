#include "ChildWindows.h"

#include "CircularSectionDialog.h"
#include "ComputationMethodsDialog.h"
#include "ControlOptionsDialog.h"
#include "CriticalDepthDialog.h"
#include "MainForm.h"
#include "NoncircularSectionDialog.h"
#include "PileMaterialDialog.h"
#include "PlotForm.h"
#include "ResultsLoader.h"
#include "SoilLayersDialog.h"
#include "TitleDialog.h"
#include "TZPrintDialog.h"

namespace kestro {

void RegisterChildWindows(TMainForm& form)
{
    TDialogRegistry& dialogs = form.Dialogs();
    // One line per input dialog.
    dialogs.Register(DialogKey::SoilLayers, [](TMainForm& f) { return new TDlgSoilLayers(f.Project()); });
    dialogs.Register(DialogKey::Title, [](TMainForm& f) { return new TdlgTitle(f); });
    dialogs.Register(DialogKey::ComputationMethod, [](TMainForm& f) { return new TfrmWaterDepth(f); });
    dialogs.Register(DialogKey::PileMaterial, [](TMainForm& f) { return new TfrmMaterial(f); });
    dialogs.Register(DialogKey::CircularSection, [](TMainForm& f) { return new TfrmShaftpeneta(f); });
    dialogs.Register(DialogKey::NoncircularSection, [](TMainForm& f) { return new TfrmNCsection(f); });
    dialogs.Register(DialogKey::CriticalDepth, [](TMainForm& f) { return new TDlgBlock(f); });
    dialogs.Register(DialogKey::TZPrint, [](TMainForm& f) { return new TDlgTZPrint(f); });
    dialogs.Register(DialogKey::ControlOptions, [](TMainForm& f) { return new TDlgOptions(f); });
    // The graph window: shows one TGraphPlot.
    form.SetGraphWindowFactory([](TMainForm&, TGraphPlot& graph) { return new TPlotForm(graph); });
    // The results loader (the project's ".ks6p" into the graphs).
    form.SetResultsLoader(LoadResults);
    // The Excel export dialog (modal, from the hidden Graphics item):
    //   form.SetExportDialogFactory([](TMainForm& f) { return new TExportDlg(f); });
}

} // namespace kestro
