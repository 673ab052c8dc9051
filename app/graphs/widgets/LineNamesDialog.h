#pragma once
// TfrmLineNames, the window "Legend": renames the curves of a graph. It
// works on a copy of the names (TLineNames); the graph window applies it
// when the dialog ends with OK.

#include "LineNames.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace kestro {

class TfrmLineNames : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLineNames(const TLineNames& names, QWidget* parent = nullptr);

    // The names as the user left them.
    const TLineNames& Names() const { return names_; }

private:
    void ShowSelected();
    void TakeEdit();

    TLineNames names_;
    QListWidget* list_;
    QLineEdit* edit_;
};

} // namespace kestro
