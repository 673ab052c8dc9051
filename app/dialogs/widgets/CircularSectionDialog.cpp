/*
 * Builds the "Circular Pile Properties" window: seven numeric fields, each tied by
 * AddSectionFields to a CircularPart of the drawing, plus three plugging options. Load fills
 * model_ from the project, shows its numbers and switches the pipe-only fields, drawing parts and
 * plugging group on or off together. Store reads all seven fields into a copy of model_ and only
 * then lets the model write to the project. The plugging radios bypass Store: a click sets
 * model_.PlugCondition and marks the project changed at once.
 */
#include "CircularSectionDialog.h"

#include "CircularPileDrawing.h"
#include "InputWindowControls.h"
#include "MainForm.h"
#include "SectionFields.h"
#include "StickupField.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

// Client size in pixels, applied by FixClientSize once all layouts exist.
constexpr int kClientWidth = 572;
constexpr int kClientHeight = 461;

} // namespace

TfrmShaftpeneta::TfrmShaftpeneta(TMainForm& form) : TInputDialog(form.Project())
{
    setObjectName(QStringLiteral("frmShaftpeneta"));
    setWindowTitle(QStringLiteral("Circular Pile Properties"));
    auto* layout = new QHBoxLayout(this);
    drawing_ = new TCircularPileDrawing(this);
    layout->addWidget(drawing_, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    // Each entry gives the member to fill, the object name, the label text, the unit code as it
    // stands, and the drawing part that links the field to its dimension.
    AddSectionFields(
        this, grid, drawing_, Project(),
        {
            {&stickup_, "DataEdit1", "&Pile Stickup Length, PSL", "L2", int(CircularPart::Stickup)},
            {&outer_, "DataEdit8", "&Outer Diameter, OD", "L1", int(CircularPart::OuterDiameter)},
            {&inner_, "DataEdit9", "&Inner Diameter, ID", "L1", int(CircularPart::InnerDiameter)},
            {&total_, "DataEdit10", "&Total Length, TL", "L2", int(CircularPart::TotalLength)},
            {&endLength_, "DataEdit11", "&Lower End Section Length, ESL", "L2",
             int(CircularPart::EndSectionLength)},
            {&endInner_, "DataEdit12", "Inner &Diameter of Lower-End Section, EID", "L1",
             int(CircularPart::EndSectionInnerDiameter)},
            {&zeroFriction_, "DataEdit13", "Zero-&Friction Length from Ground, ZFL", "L2",
             int(CircularPart::ZeroFriction)},
        });
    right->addLayout(grid);
    note_ = NewLabel(this, QStringLiteral("(Note: leave values of end section as zero if none is present)"),
                     QStringLiteral("EndSectionNote"));
    note_->setWordWrap(true);
    right->addWidget(note_);
    // Must follow AddSectionFields, which is what sets stickup_.
    CheckStickupWhenLeft(this, stickup_);

    plugging_ = new QGroupBox(QStringLiteral("Plugged / Unplugged Conditions "), this);
    plugging_->setObjectName(QStringLiteral("PlugGroup"));
    // Load hides this group when pipe details are off.
    KeepPlaceWhenHidden(plugging_);
    auto* plugLayout = new QVBoxLayout(plugging_);
    plugOptions_[0] = NewRadio(plugging_, QStringLiteral("OptIntPlug"),
                               QStringLiteral("Internal Pile Plug Calculated by Program"));
    plugOptions_[1] =
        NewRadio(plugging_, QStringLiteral("OptPlug"), QStringLiteral("Plugged for open-ended pile"));
    plugOptions_[2] =
        NewRadio(plugging_, QStringLiteral("OptUnplug"), QStringLiteral("Unplugged for open-ended pile"));
    // The loop index is the PlugCondition value, so plugOptions_[k] stands for condition k both
    // here and in Load.
    for (int condition = 0; condition < 3; ++condition) {
        QRadioButton* option = plugOptions_[static_cast<std::size_t>(condition)];
        plugLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, condition] {
            model_.PlugCondition = condition;
            // Marks the project changed on the click itself. Store later copies model_, so this
            // choice is carried into the project.
            Project().SetChanged(true);
        });
    }
    right->addWidget(plugging_);
    right->addStretch();
    QPushButton* close = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TfrmShaftpeneta::RequestClose);
    right->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(right, 1);
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TfrmShaftpeneta::Load()
{
    const TProgramData& data = Project().Data();
    model_.Load(data);
    ShowNumbers(data.UnitSystem,
                {
                    {stickup_, model_.StickupLength},
                    {outer_, model_.OuterDiameter},
                    {inner_, model_.InnerDiameter},
                    {total_, model_.TotalLength},
                    {endLength_, model_.EndSectionLength},
                    {endInner_, model_.EndSectionInnerDiameter},
                    {zeroFriction_, model_.ZeroFrictionLength},
                });
    // One flag drives the ID, ESL and EID fields, the note, the matching drawing parts and the
    // visibility of the plugging group.
    const bool pipe = model_.PipeDetailsEnabled();
    for (TDataEdit* field : {inner_, endLength_, endInner_})
        field->setEnabled(pipe);
    note_->setEnabled(pipe);
    for (CircularPart part :
         {CircularPart::InnerDiameter, CircularPart::EndSectionLength, CircularPart::EndSectionInnerDiameter})
        drawing_->SetPartEnabled(int(part), pipe);
    plugging_->setVisible(pipe);
    // PlugCondition is used as an index with no check, so the model must hold 0, 1 or 2 here.
    plugOptions_[static_cast<std::size_t>(model_.PlugCondition)]->setChecked(true);
}

void TfrmShaftpeneta::Store()
{
    // Every field is read before anything is stored.
    TCircularSectionModel read = model_;
    read.StickupLength = stickup_->Number();
    read.OuterDiameter = outer_->Number();
    read.InnerDiameter = inner_->Number();
    read.TotalLength = total_->Number();
    read.EndSectionLength = endLength_->Number();
    read.EndSectionInnerDiameter = endInner_->Number();
    read.ZeroFrictionLength = zeroFriction_->Number();
    // model_ changes only after all seven reads have returned.
    model_ = read;
    model_.Store(Project());
}

} // namespace kestro
