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
    project_ = std::make_unique<TProject>();
}

TMainForm::~TMainForm()
{
    // Child windows may show the project's tables: close them before it goes.
    mdiArea_->closeAllSubWindows();
    TTableForm::Install(nullptr);
}

} // namespace kestro
