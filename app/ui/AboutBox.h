#pragma once
// The program's about box: name and version, what the program computes, and
// the toolkit it runs on. Shown modally from Help, About.

#include <QDialog>

namespace kestro {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace kestro
