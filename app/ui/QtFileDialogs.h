#pragma once
// The program's file dialogs: QFileDialog over the active window.

#include "FileDialogs.h"

namespace kestro {

// A filter as QFileDialog reads it: the text as the list shows it, followed
// by its patterns in brackets, separated by blanks ("CPT recors(.txt)
// (*.txt *.acc)"), unless the text ends with exactly those patterns
// ("KESTRO 2014(*.ks6d)"). QFileDialog takes the last brackets as the
// patterns: a text whose brackets hold something else would otherwise
// filter by that.
QString QtNameFilter(const FileFilter& filter);

class TQtFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> Choose(const FileDialogRequest& request) override;
};

} // namespace kestro
