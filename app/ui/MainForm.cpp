#include "MainForm.h"

#include "TableForm.h"

#include <QMdiArea>

namespace kestro {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kProgramTitle);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea_);
    // Editing windows of the tables open as child windows of this frame.
    TTableForm::Install(mdiArea_);
    tables_ = BuildProjectTables();
}

TMainForm::~TMainForm()
{
    // Child windows may show tables: close them before the tables go.
    mdiArea_->closeAllSubWindows();
    TTableForm::Install(nullptr);
}

} // namespace kestro
