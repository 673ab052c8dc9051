// Run Analysis: the main window's run command. The run itself lives in
// TRunController (app/run/), which takes from this window its File Save,
// the wait cursor and the closing of the child windows.

#include "MainForm.h"
#include "RunController.h"

#include <QApplication>

namespace kestro {

// File Save for the run: a project without a name of its own goes through
// Save As (cancelled or failed: false, with Save As's own message); a
// failed write of a named project raises, and the run says "An error
// occured during saving".
bool TMainForm::SaveForRun()
{
    if (project_->MustSaveAs())
        return FileSaveAs();
    project_->SaveToFile();
    saveCompleted_ = true;
    return true;
}

void TMainForm::CompRunClick()
{
    if (!CommitActiveChild())
        return;
    saveCompleted_ = true;
    if (!run_) {
        RunHooks hooks;
        hooks.Save = [this] { return SaveForRun(); };
        hooks.SetWaitCursor = [](bool on) {
            if (on)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        hooks.CloseChildWindows = [this] { CloseChildWindows(); };
        hooks.LibraryPath = engineLibraryPath_;
        run_ = std::make_unique<TRunController>(*project_, std::move(hooks));
    }
    const RunOutcome outcome = run_->RunAnalysis();
    if (outcome.ResultsLoaded)
        resultsLoaded_ = *outcome.ResultsLoaded;
    UpdateGraphButtons();
}

} // namespace kestro
