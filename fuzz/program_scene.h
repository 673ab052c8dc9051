#pragma once
// What the targets of the project and its results share: one project for
// the program's life, the messages it tells the user, and a scratch folder
// that holds the files of one input.

#include "fuzz_files.h"

#include "MessageLayer.h"
#include "Project.h"

#include <QString>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace kestro::fuzz {

struct ProgramScene {
    ScratchFolder folder;
    TProject project;
    MessageRecorder messages;

    QString Path(const char* name) const { return QString::fromStdString((folder.Path() / name).string()); }

    // Empties the folder, then writes the files of an input under `names`,
    // in order; a file the input does not reach stays off the disk.
    void PutFiles(const std::vector<std::string_view>& files, std::initializer_list<const char*> names) const
    {
        folder.Clear();
        std::size_t i = 0;
        for (const char* name : names) {
            if (i < files.size())
                WriteWholeFile(folder.Path() / name, files[i]);
            ++i;
        }
    }
};

} // namespace kestro::fuzz
