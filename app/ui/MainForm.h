#pragma once
// TMainForm: the program's main window, a multiple-document frame. It owns
// the project (its model, tables and graphs); menus, tool bar and the child
// windows come with the commands that use them.

#include "Project.h"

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
    TProject& Project() const { return *project_; }
    ProjectTables& Tables() const { return project_->Tables(); }

private:
    QMdiArea* mdiArea_;
    std::unique_ptr<TProject> project_;
};

} // namespace kestro
