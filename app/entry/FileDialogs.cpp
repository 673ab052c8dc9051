#include "FileDialogs.h"

#include <QtGlobal>

namespace kestro {

namespace {

FileDialogs* current = nullptr;

} // namespace

std::optional<FileChoice> ChooseFile(const FileDialogRequest& request)
{
    if (current)
        return current->Choose(request);
    qWarning("File dialog with nobody to show it: %s", qUtf8Printable(request.title));
    return std::nullopt;
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs)
{
    FileDialogs* previous = current;
    current = dialogs;
    return previous;
}

FileDialogsScope::FileDialogsScope(FileDialogs& dialogs) : previous_(SetFileDialogs(&dialogs)) { }

FileDialogsScope::~FileDialogsScope() { SetFileDialogs(previous_); }

std::optional<FileChoice> FileDialogRecorder::Choose(const FileDialogRequest& request)
{
    requests_.push_back(request);
    if (answers_.empty())
        return std::nullopt;
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.cancelled)
        return std::nullopt;
    return FileChoice {answer.path, answer.filterIndex};
}

} // namespace kestro
