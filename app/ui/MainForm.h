#pragma once
// TMainForm: the program's main window, a multiple-document frame. It owns
// the project's tables; menus, tool bar and the child windows come with the
// commands that use them.

#include "ProjectTables.h"

#include <QMainWindow>
#include <memory>

class QMdiArea;

namespace kestro {

// The program's name and version, as its title bar shows them.
inline const QString kProgramTitle = QStringLiteral("KESTRO 2014.6.8");

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    QMdiArea* MdiArea() const { return mdiArea_; }
    ProjectTables& Tables() const { return *tables_; }

private:
    QMdiArea* mdiArea_;
    std::unique_ptr<ProjectTables> tables_;
};

} // namespace kestro
