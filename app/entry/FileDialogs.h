#pragma once
// The file dialogs (open, save, browse), as an injection point like the
// message layer: the program installs dialogs that open on the screen
// (TQtFileDialogs, in the window layer); tests install a FileDialogRecorder
// that records each request and answers with a queued choice.

#include "InjectionPoint.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace kestro {

struct FileFilter {
    QString text; // as the list shows it, e.g. "KESTRO 2014(*.ks6d)"
    QString patterns; // e.g. "*.ks6d"; several separated by ";"
};

struct FileDialogRequest {
    enum class Kind {
        Open, // an existing file to read
        Save, // a name to write under: asks before replacing a file, the folder must exist
        Browse // an existing file to name in a dialog's field
    };
    Kind kind = Kind::Open;
    QString title;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // the filter first selected, 1-based
    QString startPath; // the file (or folder) the dialog starts with
    QString defaultSuffix; // given to a name typed without one, without the dot
};

struct FileChoice {
    QString path; // absolute
    int filterIndex = 1; // the filter selected when the choice was made, 1-based
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The user's choice, or nothing when the dialog was cancelled.
    virtual std::optional<FileChoice> Choose(const FileDialogRequest& request) = 0;
};

// Shows a file dialog through the current dialogs.
std::optional<FileChoice> ChooseFile(const FileDialogRequest& request);

// The current dialogs. With none a request is logged and counts as cancelled.
using FileDialogPoint = InjectionPoint<FileDialogs>;
using FileDialogsScope = FileDialogPoint::Scope;

// Records every request while it lives; each request takes the next queued
// choice (cancelled when nothing is queued).
class FileDialogRecorder final : public FileDialogs {
public:
    FileDialogRecorder() = default;
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    std::optional<FileChoice> Choose(const FileDialogRequest& request) override;

    void QueueChoice(const QString& path, int filterIndex = 1)
    {
        answers_.push_back({path, filterIndex, false});
    }
    void QueueCancel() { answers_.push_back({{}, 1, true}); }
    const std::vector<FileDialogRequest>& Requests() const { return requests_; }

private:
    std::vector<FileDialogRequest> requests_;
    struct Answer {
        QString path;
        int filterIndex;
        bool cancelled;
    };
    std::deque<Answer> answers_;
    FileDialogsScope scope_ {*this}; // last: current only once the recorder is complete
};

} // namespace kestro
