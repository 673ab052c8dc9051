#pragma once
// TfrmActiveLines, the window "Active Curves": chooses which curves of a
// graph its legend lists and draws. It flips the marks of a copy
// (TActiveLines); the graph window applies it when the dialog ends with OK.

#include "ActiveLines.h"

#include <QDialog>

class QListWidget;

namespace kestro {

class TfrmActiveLines : public QDialog {
    Q_OBJECT

public:
    explicit TfrmActiveLines(const TActiveLines& lines, QWidget* parent = nullptr);

    const TActiveLines& Lines() const { return lines_; }

private:
    void ShowMarks();

    TActiveLines lines_;
    QListWidget* list_;
};

} // namespace kestro
