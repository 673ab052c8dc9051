#include "ModalRunner.h"

#include <QDialog>

namespace kestro {

namespace {

ModalRunner* current = nullptr;

} // namespace

int RunModal(QDialog& dialog)
{
    if (current)
        return current->Run(dialog);
    qWarning("Modal dialog with nobody to show it: %s", qUtf8Printable(dialog.windowTitle()));
    return QDialog::Rejected;
}

ModalRunner* SetModalRunner(ModalRunner* runner)
{
    ModalRunner* previous = current;
    current = runner;
    return previous;
}

ModalRunnerScope::ModalRunnerScope(ModalRunner& runner) : previous_(SetModalRunner(&runner)) { }

ModalRunnerScope::~ModalRunnerScope() { SetModalRunner(previous_); }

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
