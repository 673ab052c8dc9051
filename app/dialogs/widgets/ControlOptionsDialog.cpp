/*
 * Builds the Control Options window: a print group with the increment length and the print
 * interval, a text-editor path with a browse button, and a Close button. Load passes the project's
 * data and the main window's editor setting through TControlOptionsModel into the fields. Store
 * reads the fields back, lets the model write the project, then saves the editor path to the main
 * window's settings only when it differs from the current one. Only edits to the two numeric
 * fields set the project-changed flag.
 */
#include "ControlOptionsDialog.h"

#include "FileDialogs.h"
#include "InputWindowControls.h"
#include "MainForm.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

constexpr int kClientWidth = 339;
constexpr int kClientHeight = 296;
constexpr int kFieldWidth = 70;
// The upper bound of both the increment length and the print interval.
constexpr long double kMostIncrements = 500.0L;

} // namespace

TDlgOptions::TDlgOptions(TMainForm& form) : TInputDialog(form.Project()), form_(form)
{
    setObjectName(QStringLiteral("DlgOptions"));
    setWindowTitle(QStringLiteral("Control Options"));
    auto* layout = new QVBoxLayout(this);

    auto* print = new QGroupBox(QStringLiteral("Print Controls"), this);
    auto* grid = new QGridLayout(print);
    // Only the increment carries units ("L2"); the print interval is a plain count.
    const LabelledEdit increment =
        NewDataEdit(print, QStringLiteral("DataEdit3"),
                    QStringLiteral("Length of each computation &increment "), QStringLiteral("L2"));
    increment_ = increment.field;
    increment_->SetMaxVal(kMostIncrements);
    // Both fields show 1 until Load puts the project's values in.
    increment_->SetNumber(1.0L);
    increment_->setFixedWidth(kFieldWidth);
    const LabelledEdit every =
        NewDataEdit(print, QStringLiteral("DataEdit2"), QStringLiteral("&Print only every "));
    printEvery_ = every.field;
    printEvery_->SetMaxVal(kMostIncrements);
    // The print interval may not go below 1; the increment gets no lower bound here.
    printEvery_->SetMinVal(1.0L);
    printEvery_->SetNumber(1.0L);
    printEvery_->setFixedWidth(kFieldWidth);
    grid->addWidget(increment.label, 0, 0, 1, 2);
    grid->addWidget(increment_, 1, 0);
    grid->addWidget(every.label, 2, 0, 1, 2);
    grid->addWidget(printEvery_, 3, 0);
    grid->addWidget(
        NewLabel(print, QStringLiteral("computation increment(s)"), QStringLiteral("EveryUnitsLabel")), 3, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(print);
    // The editor path is not hooked to the flag, since Store keeps it with the main window's
    // settings rather than in the project.
    for (TDataEdit* field : {increment_, printEvery_})
        MarkChangedOnEdit(field, Project());

    auto* editorGroup = new QGroupBox(QStringLiteral("Text Editor"), this);
    auto* editorLayout = new QHBoxLayout(editorGroup);
    editor_ = new QLineEdit(editorGroup);
    editor_->setObjectName(QStringLiteral("EdtWord"));
    editor_->setPlaceholderText(QStringLiteral("(the desktop's default)"));
    QPushButton* browse = NewButton(editorGroup, QStringLiteral("BtnBrowse"), QStringLiteral("&Browse..."));
    connect(browse, &QPushButton::clicked, this, &TDlgOptions::BrowseClick);
    editorLayout->addWidget(editor_, 1);
    editorLayout->addWidget(browse);
    layout->addWidget(editorGroup);
    layout->addStretch();

    QPushButton* close = NewButton(this, QStringLiteral("Button4"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TDlgOptions::RequestClose);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Comes last, once every control is in the layout, so the layout's minimum size is known.
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TDlgOptions::Load()
{
    model_.Load(Project().Data(), form_.TextEditor());
    // The units go in before the number, so the value shows in the project's system.
    increment_->SetUnits(Project().Data().UnitSystem);
    increment_->SetNumber(model_.IncrementLength);
    printEvery_->SetNumber(model_.PrintEvery);
    editor_->setText(model_.TextEditor);
}

void TDlgOptions::Store()
{
    const long double increment = increment_->Number();
    const long double every = printEvery_->Number();
    model_.IncrementLength = increment;
    model_.PrintEvery = every;
    model_.Store(Project());
    increment_->SetNumber(model_.IncrementLength); // an increment of none shows as 1
    // Surrounding blanks are dropped, so a path of blanks alone becomes empty.
    const QString editor = editor_->text().trimmed();
    if (editor != form_.TextEditor()) {
        form_.SetTextEditor(editor);
        // Settings are written only when the path changed.
        form_.WriteSettings();
    }
}

void TDlgOptions::BrowseClick()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Browse;
    request.title = QStringLiteral("Text Editor");
    request.filters = {{QStringLiteral("All Files (*)"), QStringLiteral("*")}};
    // An empty field starts the browser in the current directory.
    request.startPath = editor_->text().isEmpty() ? QDir::currentPath() : editor_->text();
    if (const std::optional<FileChoice> choice = ChooseFile(request))
        editor_->setText(QDir::toNativeSeparators(choice->path));
}

} // namespace kestro
