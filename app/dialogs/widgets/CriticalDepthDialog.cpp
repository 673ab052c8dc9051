/*
 * Builds the USACE critical depth window: three options and a depth field beneath them. A click
 * stores its index (0 to 2) as model_.Option, updates the depth's visibility and marks the project
 * changed. Load puts the model's option and depth into the controls. Store writes the shown depth
 * back whether it is visible or not. The depth's visibility comes from
 * TCriticalDepthModel::DepthVisible.
 */
#include "CriticalDepthDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

constexpr int kClientWidth = 484;
constexpr int kClientHeight = 289;

} // namespace

TDlgBlock::TDlgBlock(TMainForm& form) : TInputDialog(form.Project())
{
    setObjectName(QStringLiteral("DlgBlock"));
    setWindowTitle(QStringLiteral("Critical Depths Used by US Army Method"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("User Options"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(12);
    const char* captions[] = {
        "Original Recommendations (10 to 20 Pile Diameter based on the Density).",
        "Critical Depth at the  Effective Stress Reaching 3500 psf or 185 kPa.",
        "User-Specified Critical Depth",
    };
    // The buttons share the group box as their parent, so Qt keeps them exclusive without a button
    // group.
    for (int option = 0; option < 3; ++option) {
        QRadioButton* button = NewRadio(group, QStringLiteral("RadioButton%1").arg(option + 1),
                                        QString::fromLatin1(captions[option]));
        options_[static_cast<std::size_t>(option)] = button;
        // The index is captured by value and becomes the model's option directly: button 1 is
        // option 0.
        connect(button, &QRadioButton::clicked, this, [this, option] {
            model_.Option = option;
            ShowDepth();
            Project().SetChanged(true);
        });
        groupLayout->addWidget(button);
    }
    const LabelledEdit depth =
        NewDataEdit(group, QStringLiteral("DataEdit1"), QString(), QStringLiteral("L2"));
    depth_ = depth.field;
    depth_->setFixedWidth(100);
    // Typing a depth sets the flag, just as a click does.
    MarkChangedOnEdit(depth_, Project());
    auto* depthRow = new QHBoxLayout;
    // The 24-pixel left margin sets the depth under the options.
    depthRow->setContentsMargins(24, 0, 0, 0);
    depthRow->addWidget(depth_);
    depthRow->addWidget(depth.label);
    depthRow->addStretch();
    // With their place kept, hiding the field and label leaves the options where they are.
    KeepPlaceWhenHidden(depth_);
    KeepPlaceWhenHidden(depth.label);
    groupLayout->addLayout(depthRow);
    groupLayout->addStretch();
    layout->addWidget(group);
    FixClientSize(this, kClientWidth, kClientHeight);
}

void TDlgBlock::Load()
{
    model_.Load(Project().Data());
    // model_.Option must lie within 0 to 2, since it indexes the array.
    options_[static_cast<std::size_t>(model_.Option)]->setChecked(true);
    depth_->SetUnits(Project().Data().UnitSystem);
    depth_->SetNumber(model_.Depth);
    // The depth's visibility must match the option loaded.
    ShowDepth();
}

void TDlgBlock::ShowDepth()
{
    // The label is hidden along with the field, so no caption stands alone.
    depth_->setVisible(model_.DepthVisible());
    depth_->EditLabel()->setVisible(model_.DepthVisible());
}

void TDlgBlock::Store()
{
    // The depth is taken even when it is hidden.
    model_.Depth = depth_->Number();
    model_.Store(Project());
}

} // namespace kestro
