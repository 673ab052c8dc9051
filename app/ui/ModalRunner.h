#pragma once
// Running a dialog modally, as an injection point like the message layer:
// the program installs TQtModalRunner (the dialog's own event loop); tests
// install a ModalRecorder that records each dialog and answers with a queued
// result, so no test waits for a click. A Core model never runs a modal
// window, so this point lives with the widgets.

#include "InjectionPoint.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace kestro {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::DialogCode).
    virtual int Run(QDialog& dialog) = 0;
};

// Runs a dialog through the current runner. With none a request is logged
// and the dialog counts as rejected.
int RunModal(QDialog& dialog);

using ModalRunners = InjectionPoint<ModalRunner>;
using ModalRunnerScope = ModalRunners::Scope;

// The program's runner: the dialog's own modal event loop.
class TQtModalRunner final : public ModalRunner {
public:
    int Run(QDialog& dialog) override;
};

// Records each dialog (object name and title) instead of showing it; each
// takes the next queued result (rejected when nothing is queued). OnRun, when
// set, sees the dialog first, as the user would.
class ModalRecorder final : public ModalRunner {
public:
    struct Record {
        QString objectName;
        QString title;
    };

    ModalRecorder() = default;
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    int Run(QDialog& dialog) override;

    void QueueResult(int result) { results_.push_back(result); }
    const std::vector<Record>& Records() const { return records_; }
    std::function<void(QDialog&)> OnRun;

private:
    std::vector<Record> records_;
    std::deque<int> results_;
    ModalRunnerScope scope_ {*this}; // last: current only once the recorder is complete
};

} // namespace kestro
