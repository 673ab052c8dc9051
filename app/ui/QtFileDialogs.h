#pragma once
// The program's file dialogs: QFileDialog over the active window.

#include "FileDialogs.h"

namespace kestro {

class TQtFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> Choose(const FileDialogRequest& request) override;
};

} // namespace kestro
