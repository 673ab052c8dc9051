#pragma once
// The "Project Title" window without a screen: the one-line project
// description (at most 80 characters), the designer and the job number.

#include "ProgramData.h"

#include <QString>

namespace kestro {

class TProject;

inline constexpr int kTitleLength = 80;

class TTitleModel {
public:
    QString Title; // as the field shows it: at most kTitleLength characters
    QString Designer;
    QString JobNumber;

    void Load(const TProgramData& data);
    // Writes the three texts with line breaks and tabs as blanks (the project
    // file holds each on one line). A title the field shows cut from a
    // longer one read from a file is kept whole unless it was edited.
    void Store(TProject& project) const;
};

} // namespace kestro
