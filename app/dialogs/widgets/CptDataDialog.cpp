/*
 * Builds the cone penetration test window: a source-file row, four numeric fields with notes,
 * three plot buttons and Close. Load fills the name and the three counts from the project through
 * TCptDataModel. Ua is set only in the constructor, from the model's StressFactor. Store reads
 * every field into the model with ReadFields and lets the model write the project. A plot button
 * first has the pending entries committed, then lets the model read and plot. It closes the graph
 * windows the model reports as replaced before showing the new graph.
 */
#include "CptDataDialog.h"

#include "CptPlotIcons.h"
#include "DataEdit.h"
#include "DialogProtocol.h"
#include "EngineLimits.h"
#include "EntryErrors.h"
#include "FileDialogs.h"
#include "MainForm.h"
#include "MessageLayer.h"
#include "TextEditorCommand.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kestro {

namespace {

// The client area of the window, as it was laid out.
constexpr int kClientWidth = 458;
constexpr int kClientHeight = 422;

// Both *.txt and *.acc files appear under the first filter.
const std::vector<FileFilter> kCptSourceFilters = {
    {QStringLiteral("CPT recors(.txt)"), QStringLiteral("*.txt;*.acc")},
    {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
};

// Plain text keeps the parentheses and the "Ua=1000" literal; the indent sets the notes off from
// the captions above them.
QLabel* Note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(12);
    return label;
}

// A count field holds whole numbers within its limits.
int Count(const TDataEdit* field) { return static_cast<int>(std::lround(field->Number())); }

} // namespace

TDlgInputMotion::TDlgInputMotion(TMainForm& form, QWidget* parent) :
  TInputDialog(form.Project(), parent), form_(form)
{
    setObjectName(QStringLiteral("DlgInputMotion"));
    setWindowTitle(QStringLiteral("Data of Cone Penetration Test"));
    // The units are read once; every field built below gets this system.
    const UnitSystem units = Project().Data().UnitSystem;

    auto* layout = new QVBoxLayout(this);
    auto* fileLabel = new QLabel(QStringLiteral("Name of file for input cone data"));
    edtWord_ = new QLineEdit;
    edtWord_->setObjectName(QStringLiteral("EdtWord"));
    fileLabel->setBuddy(edtWord_);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."));
    browse->setObjectName(QStringLiteral("BtnBrowse"));
    button1_ = new QPushButton(QStringLiteral("Edit File"));
    button1_->setObjectName(QStringLiteral("Button1"));
    // textChanged also fires on setText, so Browse and Load keep the Edit File button in step.
    connect(edtWord_, &QLineEdit::textChanged, this, &TDlgInputMotion::EdtWordChange);
    connect(browse, &QPushButton::clicked, this, &TDlgInputMotion::BtnBrowseClick);
    connect(button1_, &QPushButton::clicked, this, &TDlgInputMotion::Button1Click);
    layout->addWidget(fileLabel);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edtWord_, 1);
    fileRow->addWidget(browse);
    fileRow->addWidget(button1_);
    layout->addLayout(fileRow);

    auto* fields = new QGridLayout;
    fields->setColumnStretch(0, 1);
    int row = 0;
    // Each call takes the next grid row: the wrapped label goes in column 0 and the field, 80
    // pixels wide, in column 1.
    auto addField = [&](const char* name, const char* caption) {
        auto* field = new TDataEdit;
        field->setObjectName(QString::fromLatin1(name));
        field->setFixedWidth(80);
        field->SetUnits(units);
        auto* label = new QLabel;
        label->setWordWrap(true);
        field->SetCaption(QString::fromLatin1(caption));
        field->SetEditLabel(label);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
        return field;
    };
    // A note spans both columns and also takes a row of its own.
    auto addNote = [&](const char* text) {
        fields->addWidget(Note(QString::fromLatin1(text)), row++, 0, 1, 2);
    };
    // Rows: data lines, header lines, columns, a note, Ua, then two notes.
    dataLines_ = addField("DataEdit1", "Number of data lines to be read from the file");
    headerLines_ = addField("DataEdit4", "Number of header lines in file containing cone data");
    columns_ = addField("DataEdit5", "Number of data columns per line to be read from the data file");
    addNote("( The first two columns are reserved for Depth and  Qc )");
    stressFactor_ = addField("DataEdit6", "Unit conversion factor for stress, Ua");
    addNote("( ksf is required for English units and kPa is used for S.I. units)");
    addNote("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)");
    layout->addLayout(fields);

    // The engine holds at most kMaxCptPoints points: more lines get the
    // field's own message instead of a reading that could not be handed on.
    dataLines_->SetIntegerOnly(true);
    dataLines_->SetMinVal(kCptMinDataLines);
    dataLines_->SetMaxVal(kMaxCptPoints);
    // Header lines may be 0, unlike the other counts, which have their own lower bounds.
    headerLines_->SetIntegerOnly(true);
    headerLines_->SetMinVal(0);
    headerLines_->SetMaxVal(kCptMaxHeaderLines);
    columns_->SetIntegerOnly(true);
    columns_->SetMinVal(kCptMinColumns);
    columns_->SetMaxVal(kCptMaxColumns);
    // Ua is not limited to whole numbers and gets only an upper bound.
    stressFactor_->SetMaxVal(kCptMaxStressFactor);
    // This is the only place Ua gets a value, since Load leaves it alone.
    stressFactor_->SetNumber(model_.StressFactor);

    auto* plots = new QVBoxLayout;
    plots->setSpacing(2);
    plots->addWidget(
        AddPlotButton(CptPlot::Qc, "Image1", QStringLiteral(" Graphics Button - Qc versus depth")));
    plots->addWidget(AddPlotButton(CptPlot::Spt, "SpeedButton1",
                                   QStringLiteral(" Graphics Button - Converted SPT versus depth")));
    plots->addWidget(AddPlotButton(CptPlot::Su, "SpeedButton2",
                                   QStringLiteral(" Graphics Button - Converted Su versus depth")));
    layout->addLayout(plots);
    layout->addStretch();

    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("Button2"));
    connect(close, &QPushButton::clicked, this, &TInputDialog::RequestClose);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
    // The size is used as given, without growing to the layout's minimum.
    setFixedSize(kClientWidth, kClientHeight);
    // The window opens already filled from the project.
    Load();
}

QToolButton* TDlgInputMotion::AddPlotButton(CptPlot plot, const char* name, const QString& text)
{
    // A speed button: it reads the fields as they stand and keeps the focus
    // where the user left it.
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(CptPlotIcon(plot));
    button->setIconSize(QSize(32, 32));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The plot is captured by value, so each button keeps its own kind.
    connect(button, &QToolButton::clicked, this, [this, plot] { PlotClick(plot); });
    return button;
}

void TDlgInputMotion::Load()
{
    model_.Load(Project().Data());
    edtWord_->setText(model_.SourceFile);
    dataLines_->SetNumber(model_.DataLines);
    headerLines_->SetNumber(model_.HeaderLines);
    columns_->SetNumber(model_.ColumnCount);
    // Called directly because setText emits no textChanged when the text is unchanged, and the
    // button must still match.
    EdtWordChange();
}

void TDlgInputMotion::ReadFields()
{
    model_.SourceFile = edtWord_->text();
    // Count rounds to the nearest whole number; for example, 12.6 becomes 13.
    model_.DataLines = Count(dataLines_);
    model_.HeaderLines = Count(headerLines_);
    model_.ColumnCount = Count(columns_);
    model_.StressFactor = stressFactor_->Number();
}

void TDlgInputMotion::Store()
{
    // When a field refuses its entry, the model is never stored, so the project stays as it was.
    ReadFields();
    model_.Store(Project());
}

// Edit File works only with a name in the field.
void TDlgInputMotion::EdtWordChange() { button1_->setEnabled(!edtWord_->text().isEmpty()); }

void TDlgInputMotion::BtnBrowseClick()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Browse;
    request.title = QStringLiteral("Open");
    request.filters = kCptSourceFilters;
    // The browser starts at the named file, or with no start path when the field is empty.
    request.startPath = edtWord_->text();
    if (const std::optional<FileChoice> choice = ChooseFile(request))
        edtWord_->setText(choice->path);
}

void TDlgInputMotion::Button1Click() { EditTextFile(form_.TextEditor(), edtWord_->text()); }

void TDlgInputMotion::PlotClick(CptPlot plot)
{
    // The reading takes the fields as they stand: an entry being typed is
    // checked first, and a refused one reads nothing.
    if (!CommitEntries())
        return;
    // The outcome lists the graph windows this reading replaces and, optionally, the graph to
    // show.
    const CptPlotOutcome outcome = model_.Plot(Project(), plot);
    // The old windows close before the new one opens.
    for (const TGraphPlot* graph : outcome.Replaced)
        form_.CloseGraphWindow(*graph);
    // With nothing to show, only the closing happens.
    if (outcome.Shown)
        form_.ShowGraph(*outcome.Shown);
}

} // namespace kestro
