/*
 * Builds the pile material window and keeps its controls in step with model_. The radio buttons
 * write the pile type, concrete shape and area mode into model_ as soon as they are clicked. The
 * taper angle, modulus and constant area are read from their fields only in Store. Every click
 * goes through Clicked, which reapplies the model's enabling rules in ShowWindows and marks the
 * project changed. Load fills the fields from the project's data, checks the matching buttons, and
 * then applies the same rules, which also refresh the read-only computed area.
 */
#include "PileMaterialDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

// Object name and caption of one pile-type radio button. The & in a caption marks its mnemonic
// letter.
struct PileTypeOption {
    const char* name;
    const char* caption;
};

// By PileType - 1.
constexpr std::array<PileTypeOption, 7> kPileTypes = {{
    {"OptSteel", "&Steel pipe piles and non-tapered portion of monotube piles"},
    {"OptTimber", "&Timber piles"},
    {"OptConcrete", "&Precast concrete piles"},
    {"OptRaymond", "&Raymond step-taper piles"},
    {"OptUniform", "&Raymond &Uniform taper piles"},
    {"OptHpile", "&H-Piles/Steel Piles"},
    {"OptMonotube", "Tapered portion of &Monotube piles"},
}};

constexpr int kClientWidth = 393;
constexpr int kClientHeight = 582;
constexpr int kFieldWidth = 110;
const QString kAreaUnits = QStringLiteral("L\u00B2");

} // namespace

// form_ is kept so that the Data Button can open the sectional data table editor through the main
// form.
TfrmMaterial::TfrmMaterial(TMainForm& form) : TInputDialog(form.Project()), form_(form)
{
    setObjectName(QStringLiteral("frmMaterial"));
    setWindowTitle(QStringLiteral("Pile Material"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPileTypes());

    auto* angleRow = new QGridLayout;
    const LabelledEdit angle =
        NewDataEdit(this, QStringLiteral("deAngle"), QStringLiteral("&Angle of taper for a tapered pile "),
                    QStringLiteral("degrees"));
    angle_ = angle.field;
    angleLabel_ = angle.label;
    angle_->setFixedWidth(kFieldWidth);
    angleNote_ = NewLabel(this, QStringLiteral("( Only used by the FHWA Method for Pile Capacity)"),
                          QStringLiteral("AngleNote"));
    angleRow->addWidget(angleLabel_, 0, 0);
    angleRow->addWidget(angle_, 0, 1);
    angleRow->addWidget(angleNote_, 1, 0, 1, 2);
    layout->addLayout(angleRow);

    layout->addWidget(BuildStiffness());
    layout->addStretch();
    QPushButton* close = NewButton(this, QStringLiteral("Button4"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TfrmMaterial::RequestClose);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Typing in any of these four fields marks the project changed. The radio buttons do the same
    // through Clicked.
    for (TDataEdit* field : {angle_, modulus_, section_, autoSection_})
        MarkChangedOnEdit(field, Project());
    FixClientSize(this, kClientWidth, kClientHeight);
}

QWidget* TfrmMaterial::BuildPileTypes()
{
    auto* group = new QGroupBox(QStringLiteral("Select Pile Type"), this);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(3);
    // Button i stands for PileType i + 1, in the order of kPileTypes. Each click stores that
    // number in model_ before Clicked reapplies the rules.
    for (int i = 0; i < static_cast<int>(kPileTypes.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        types_[at] = NewRadio(group, QString::fromLatin1(kPileTypes[at].name),
                              QString::fromLatin1(kPileTypes[at].caption));
        layout->addWidget(types_[at]);
        const int type = i + 1;
        connect(types_[at], &QRadioButton::clicked, this, [this, type] {
            model_.PileType = type;
            Clicked();
        });
        // The two concrete shape buttons are placed right after the button whose type is
        // kPrecastConcretePile, in a layout indented 24 pixels beneath it.
        if (type == kPrecastConcretePile) {
            optDrain_ = NewRadio(group, QStringLiteral("OptDrain"), QStringLiteral("Circular/Tubular"));
            optUndrain_ = NewRadio(group, QStringLiteral("OptUndrain"),
                                   QStringLiteral("Square/Rectangular/Orthogonal"));
            auto* shapes = new QVBoxLayout;
            shapes->setContentsMargins(24, 0, 0, 0);
            shapes->setSpacing(1);
            shapes->addWidget(optDrain_);
            shapes->addWidget(optUndrain_);
            layout->addLayout(shapes);
        }
    }
    // These are the defaults before any Load: the first pile type and the circular shape. The
    // seven types and the two shapes are made into separate exclusive groups, although all nine
    // buttons sit in one group box.
    types_[0]->setChecked(true);
    optDrain_->setChecked(true);
    ExclusiveGroup(this, {types_[0], types_[1], types_[2], types_[3], types_[4], types_[5], types_[6]});
    ExclusiveGroup(this, {optDrain_, optUndrain_});
    connect(optDrain_, &QRadioButton::clicked, this, [this] {
        model_.ConcreteCircular = true;
        Clicked();
    });
    connect(optUndrain_, &QRadioButton::clicked, this, [this] {
        model_.ConcreteCircular = false;
        Clicked();
    });
    return group;
}

QWidget* TfrmMaterial::BuildStiffness()
{
    auto* group = new QGroupBox(QStringLiteral("Data for Axial Stiffness"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    grid->addWidget(
        NewLabel(group,
                 QStringLiteral("(These entries are only used for computations of elastic deformation)")),
        0, 0, 1, 3);
    const LabelledEdit modulus =
        NewDataEdit(group, QStringLiteral("deModulus"), QStringLiteral("Modulus of &Elasticity, E"),
                    QStringLiteral("F/L\u00B2"));
    modulus_ = modulus.field;
    // This modulus is shown only until Load sets the field from the model.
    modulus_->SetNumber(3500000.0L);
    modulus_->setFixedWidth(kFieldWidth);
    grid->addWidget(modulus.label, 1, 0, 1, 2);
    grid->addWidget(modulus_, 1, 2);

    grid->addWidget(NewLabel(group, QStringLiteral("Cross Section Area"), QStringLiteral("AreaCaption")), 2,
                    0, 1, 3);
    areaModes_[0] =
        NewRadio(group, QStringLiteral("RadioButton3"), QStringLiteral("Calculate from Pile Section"));
    areaModes_[1] =
        NewRadio(group, QStringLiteral("RadioButton1"), QStringLiteral("Constant Cross Section Area"));
    areaModes_[2] =
        NewRadio(group, QStringLiteral("RadioButton2"), QStringLiteral("Non-constant Cross Section Area"));
    ExclusiveGroup(this, {areaModes_[0], areaModes_[1], areaModes_[2]});
    areaModes_[0]->setChecked(true);
    // Mode 0 calculates the area from the pile section, mode 1 uses the constant area, and mode 2
    // uses the depth table. The same index is stored in model_.AreaMode and picks the checked
    // button in Load.
    for (int mode = 0; mode < 3; ++mode)
        connect(areaModes_[static_cast<std::size_t>(mode)], &QRadioButton::clicked, this, [this, mode] {
            model_.AreaMode = mode;
            Clicked();
        });

    const LabelledEdit autoSection =
        NewDataEdit(group, QStringLiteral("DeAutoSection"), QString(), kAreaUnits);
    autoSection_ = autoSection.field;
    autoSection_->setFixedWidth(kFieldWidth);
    const LabelledEdit section = NewDataEdit(group, QStringLiteral("DeSection"), QString(), kAreaUnits);
    section_ = section.field;
    section_->setFixedWidth(kFieldWidth);
    sectionButton_ = NewButton(group, QStringLiteral("SectionButton1"), QStringLiteral("Data Button"));
    // The editor is opened and the project is marked changed at once, whether or not the table is
    // then edited.
    connect(sectionButton_, &QPushButton::clicked, this, [this] {
        form_.Tables().Sectionaldata->ShowEditor();
        Project().SetChanged(true);
    });

    // Each area mode has one row: its button in column 0, its field or the table button in column
    // 1, and for the two fields their units label in column 2.
    grid->addWidget(areaModes_[0], 3, 0);
    grid->addWidget(autoSection_, 3, 1);
    grid->addWidget(autoSection.label, 3, 2);
    grid->addWidget(areaModes_[1], 4, 0);
    grid->addWidget(section_, 4, 1);
    grid->addWidget(section.label, 4, 2);
    grid->addWidget(areaModes_[2], 5, 0);
    grid->addWidget(sectionButton_, 5, 1);
    grid->addWidget(NewLabel(group, QStringLiteral("(enter the area as a function of depth.)"),
                             QStringLiteral("SectionNote")),
                    6, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    return group;
}

void TfrmMaterial::Load()
{
    const TProgramData& data = Project().Data();
    model_.Load(data);
    // The units are set first, and the stored values are then shown in them.
    for (TDataEdit* field : {modulus_, angle_, section_, autoSection_})
        field->SetUnits(data.UnitSystem);
    modulus_->SetNumber(model_.ElasticModulus);
    angle_->SetNumber(model_.TaperAngle);
    section_->SetNumber(model_.ConstantArea);
    // PileType must lie in 1 to 7 and AreaMode in 0 to 2, because both index their button arrays
    // directly.
    types_[static_cast<std::size_t>(model_.PileType - 1)]->setChecked(true);
    (model_.ConcreteCircular ? optDrain_ : optUndrain_)->setChecked(true);
    areaModes_[static_cast<std::size_t>(model_.AreaMode)]->setChecked(true);
    // The computed area is not set here; ShowWindows fills it in from the freshly loaded model.
    ShowWindows();
}

void TfrmMaterial::ShowWindows()
{
    // Each control is enabled from the model's current choices, so a type, shape or mode click
    // immediately greys or frees the controls that depend on it.
    const bool taper = model_.TaperEnabled();
    angle_->setEnabled(taper);
    angleNote_->setEnabled(taper);
    optDrain_->setEnabled(model_.ConcreteShapeEnabled());
    optUndrain_->setEnabled(model_.ConcreteShapeEnabled());
    section_->setEnabled(model_.ConstantAreaEnabled());
    sectionButton_->setEnabled(model_.SectionDataEnabled());
    // The computed area is never editable, and Store never reads it back. It is recomputed from
    // the model and the project's data on every call.
    autoSection_->setEnabled(false);
    autoSection_->SetNumber(model_.ComputedArea(Project().Data()));
}

void TfrmMaterial::Clicked()
{
    ShowWindows();
    Project().SetChanged(true);
}

void TfrmMaterial::Store()
{
    // Only the three editable numbers are read here, because the radio choices are already in
    // model_ from their clicks. All three are read before any is assigned, so if a read throws,
    // model_ keeps its earlier numbers.
    const long double angle = angle_->Number();
    const long double modulus = modulus_->Number();
    const long double area = section_->Number();
    model_.TaperAngle = angle;
    model_.ElasticModulus = modulus;
    model_.ConstantArea = area;
    model_.Store(Project());
}

} // namespace kestro
