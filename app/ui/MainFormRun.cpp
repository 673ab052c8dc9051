// Run Analysis: the main window's run command.

#include "MainForm.h"

namespace kestro {

void TMainForm::CompRunClick()
{
    if (!CommitActiveChild())
        return;
    // The run itself (save, hand-off file, engine call, results) comes here.
}

} // namespace kestro
