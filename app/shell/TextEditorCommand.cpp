/*
 * Opens a text file in the configured editor, else in the desktop's default application, with a
 * message when nothing starts.
 */
#include "TextEditorCommand.h"

#include "Launcher.h"
#include "MessageLayer.h"

namespace kestro {

bool EditTextFile(const QString& editor, const QString& file)
{
    const bool started =
        editor.isEmpty() ? OpenWithDesktop(QUrl::fromLocalFile(file)) : StartProgram(editor, {file});
    if (!started)
        ShowInformation(kTextEditorErrorMessage);
    return started;
}

} // namespace kestro
