/*
 * Sends file dialog requests to the installed dialogs, and implements the recorder that answers
 * requests from a queue of choices.
 */
#include "FileDialogs.h"

#include <QtGlobal>

namespace kestro {

std::optional<FileChoice> ChooseFile(const FileDialogRequest& request)
{
    if (FileDialogs* current = FileDialogPoint::Current())
        return current->Choose(request);
    qWarning("File dialog with nobody to show it: %s", qUtf8Printable(request.title));
    return std::nullopt;
}

std::optional<FileChoice> FileDialogRecorder::Choose(const FileDialogRequest& request)
{
    // Each request is recorded before it is answered, including those that end up cancelled
    // because no answer is queued.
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
