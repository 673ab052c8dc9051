/*
 * Builds the noncircular-section window: the pile elevation on the left and, on the right, five
 * numeric fields, the example H-section with its formulas, and a Close button. The constructor
 * links the stickup, total-length and zero-friction fields to parts of the drawing, so a click on
 * one of those parts moves the focus to its field; perimeter and tip area have no part. Load
 * copies the project's data into model_ and shows it in the project's unit system. Store reads
 * every field back into a fresh model and writes that model to the project.
 */
#include "NoncircularSectionDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"
#include "NoncircularPileDrawing.h"
#include "SectionFields.h"
#include "StickupField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

constexpr int kClientWidth = 570;
constexpr int kClientHeight = 471;

} // namespace

TfrmNCsection::TfrmNCsection(TMainForm& form) : TInputDialog(form.Project())
{
    setObjectName(QStringLiteral("frmNCsection"));
    setWindowTitle(QStringLiteral("Noncircular Pile Properties"));
    auto* layout = new QHBoxLayout(this);
    drawing_ = new TNoncircularPileDrawing(this);
    layout->addWidget(drawing_, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    // Each part value comes from NoncircularPart, and -1 gives a field no click link. The order of
    // the entries sets the grid rows, starting after any rows the grid already holds.
    AddSectionFields(
        this, grid, drawing_, Project(),
        {
            {&stickup_, "DataEdit1", "&Pile Stickup Length, PSL", "L2", int(NoncircularPart::Stickup)},
            {&perimeter_, "DataEdit3", "&Perimeter for Noncircular Section ", "L1", -1},
            {&tipArea_, "DataEdit4", "Tip &Area for Noncircular Section ", "L²", -1},
            {&total_, "DataEdit5", "&Total Length, TL", "L2", int(NoncircularPart::TotalLength)},
            {&zeroFriction_, "DataEdit6", "Zero-&Friction from Length Ground, ZFL", "L2",
             int(NoncircularPart::ZeroFriction)},
        });
    right->addLayout(grid);
    CheckStickupWhenLeft(this, stickup_);

    // Examples: an H-pile; its box perimeter, and the area of the box or,
    // in very soft clays that do not plug it, of the steel alone.
    auto* examples = new QGridLayout;
    examples->addWidget(NewLabel(this, QStringLiteral("Examples:")), 0, 0, 1, 2);
    // The example drawing spans rows 1 to 4 of column 0, so the four formula labels stand beside
    // it in column 1.
    examples->addWidget(new THSectionExample(this), 1, 0, 4, 1);
    examples->addWidget(NewLabel(this, QStringLiteral("P = 2(L1+L2)")), 1, 1);
    examples->addWidget(NewLabel(this, QStringLiteral("A = L1x L2")), 2, 1);
    examples->addWidget(NewLabel(this, QStringLiteral("For very soft clays, use:")), 3, 1);
    examples->addWidget(NewLabel(this, QStringLiteral("A = 2(L1xW1) + (L2 - 2xW1) x W2")), 4, 1);
    // Column 1 takes any spare width, which keeps the drawing at its own size.
    examples->setColumnStretch(1, 1);
    right->addLayout(examples);
    right->addStretch();
    QPushButton* close = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TfrmNCsection::RequestClose);
    right->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(right, 1);
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TfrmNCsection::Load()
{
    const TProgramData& data = Project().Data();
    model_.Load(data);
    ShowNumbers(data.UnitSystem,
                {
                    {stickup_, model_.StickupLength},
                    {perimeter_, model_.Perimeter},
                    {tipArea_, model_.TipArea},
                    {total_, model_.TotalLength},
                    {zeroFriction_, model_.ZeroFrictionLength},
                });
}

void TfrmNCsection::Store()
{
    // All five fields are read into a separate model, and model_ is replaced only after every read
    // has returned. If a read throws, model_ keeps its earlier values.
    TNoncircularSectionModel read;
    read.StickupLength = stickup_->Number();
    read.Perimeter = perimeter_->Number();
    read.TipArea = tipArea_->Number();
    read.TotalLength = total_->Number();
    read.ZeroFrictionLength = zeroFriction_->Number();
    model_ = read;
    model_.Store(Project());
}

} // namespace kestro
