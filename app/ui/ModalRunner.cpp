/*
 * Routes modal dialogs through whichever ModalRunner is current: the Qt runner enters the dialog's
 * own event loop, and the recorder logs each dialog and returns queued results first in, first
 * out.
 */
#include "ModalRunner.h"

#include <QDialog>

namespace kestro {

int RunModal(QDialog& dialog)
{
    if (ModalRunner* current = ModalRunners::Current())
        return current->Run(dialog);
    qWarning("Modal dialog with nobody to show it: %s", qUtf8Printable(dialog.windowTitle()));
    return QDialog::Rejected;
}

int TQtModalRunner::Run(QDialog& dialog) { return dialog.exec(); }

int ModalRecorder::Run(QDialog& dialog)
{
    records_.push_back({dialog.objectName(), dialog.windowTitle()});
    if (OnRun)
        OnRun(dialog);
    if (results_.empty())
        return QDialog::Rejected;
    const int result = results_.front();
    results_.pop_front();
    return result;
}

} // namespace kestro
