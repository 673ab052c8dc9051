/*
 * Builds the project title window with three labelled text boxes for the title, the designer and
 * the job number. Load copies the project data into TTitleModel and fills the boxes; Store copies
 * the boxes back into the model and has it write the project.
 */
#include "TitleDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

// The client-area size in pixels passed to FixClientSize.
constexpr int kClientWidth = 317;
constexpr int kClientHeight = 274;

QLineEdit* NewTextBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TdlgTitle::TdlgTitle(TMainForm& form) : TInputDialog(form.Project())
{
    setObjectName(QStringLiteral("dlgTitle"));
    setWindowTitle(QStringLiteral("Project Title"));
    auto* layout = new QVBoxLayout(this);
    title_ = NewTextBox(this, QStringLiteral("TitleMemo"));
    // The box refuses typing beyond kTitleLength characters.
    title_->setMaxLength(kTitleLength);
    designer_ = NewTextBox(this, QStringLiteral("DataEdit1"));
    jobNumber_ = NewTextBox(this, QStringLiteral("DataEdit2"));
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Enter line of text for project description:", title_},
        {"Name of the Designer : ", designer_},
        {"Job Number : ", jobNumber_},
    };
    for (const auto& [caption, box] : rows) {
        // Each label is named after its box plus "Label", for example "DataEdit1Label".
        QLabel* label =
            NewLabel(this, QString::fromLatin1(caption), box->objectName() + QStringLiteral("Label"));
        // The label is linked to its box as its buddy.
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addSpacing(6);
    }
    layout->addStretch();
    QPushButton* close = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TdlgTitle::RequestClose);
    layout->addWidget(close, 0, Qt::AlignRight);
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TdlgTitle::Load()
{
    model_.Load(Project().Data());
    title_->setText(model_.Title);
    // Shows the start of a title longer than the box.
    title_->setCursorPosition(0);
    designer_->setText(model_.Designer);
    jobNumber_->setText(model_.JobNumber);
}

void TdlgTitle::Store()
{
    // All three texts are copied into the model before a single Store writes them to the project.
    model_.Title = title_->text();
    model_.Designer = designer_->text();
    model_.JobNumber = jobNumber_->text();
    model_.Store(Project());
}

} // namespace kestro
