/*
 * Builds the "Computation Methods" window with two tabs. One tab offers one load-transfer radio
 * per method code; the other offers one capacity check box per method plus critical-depth,
 * clay-condition and loading options. Every control writes straight into model_ and then calls
 * Clicked, which reruns ShowWindows for enablement and LS marks and marks the project changed.
 * Load fills model_ and calls ShowState to set every control. Store reads the two numeric fields,
 * lets the model write the project, refreshes the controls if the model restored the selection,
 * and reloads the pile-material window.
 */
#include "ComputationMethodsDialog.h"

#include "InputWindowControls.h"
#include "MainForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace kestro {

namespace {

// Per method: the radio's object name, the radio text and the check box text.
struct MethodControls {
    const char* radioName;
    const char* radio; // load-transfer option (tab 1)
    const char* check; // capacity box (tab 2)
};

// By method code - 1. (*) and (**) name the shape of the load-transfer curves.
constexpr std::array<MethodControls, kMethodCount> kMethods = {{
    {"OptFHWA", "&FHWA (Federal Highway Administration) (*)", "&FHWA (Federal Highway Administration) "},
    {"OptUSCOE", "USACE (U.S. Army &Corps of Engineers) (*)", "USACE (U.S. Army &Corps of Engineers) "},
    {"OptLamda", "Revised &Lambda (*)", "Revised Lambda "},
    {"OptAPI", "&API RP 2A (American Petroleum Institute) (**)",
     "&API RP 2A (American Petroleum Institute) "},
    {"OptUserSpecified", "Load-transfer Units specified by &User (*)",
     "Load-transfer Units specified by &User"},
    {"OptNGI", "&NGI (Norwegian Geotechnical Institute) (**)", "&NGI (Norwegian Geotechnical Institute) "},
    {"OptMTD", "&ICP/MTD (Imperial College of London) (**)", "&ICP/MTD (Imperial College of London) "},
    {"OptFugro", "Fugro (Offshore Driven Piles in Sand) (**)", "Fugro (Offshore Driven Piles in Sand) "},
    {"OptUWA", "UWA (University of Western Australia) (**)", "UWA (University of Western Australia) "},
}};

// Client size in pixels, applied by FixClientSize in the constructor.
constexpr int kClientWidth = 439;
constexpr int kClientHeight = 605;

// The method table holds plain char strings, so they are converted here as Latin-1.
QString Text(const char* text) { return QString::fromLatin1(text); }

} // namespace

// form_ is kept so Store can reach the pile-material window.
TfrmWaterDepth::TfrmWaterDepth(TMainForm& form) : TInputDialog(form.Project()), form_(form)
{
    setObjectName(QStringLiteral("frmWaterDepth"));
    setWindowTitle(QStringLiteral("Computation Methods"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(BuildLoadSettlementTab(), QStringLiteral("Method for Load Settlement"));
    pages_->addTab(BuildCapacityTab(), QStringLiteral("Method for Pile Capacity"));
    layout->addWidget(pages_);
    // Runs after both tabs are built, because it connects the controls the builders create;
    // earlier, every pointer would still be null.
    Connect();
    FixClientSize(this, kClientWidth, kClientHeight);
}

QWidget* TfrmWaterDepth::BuildLoadSettlementTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(page);

    auto* methods = new QGroupBox(QStringLiteral("Method for Unit Load Transfers"), page);
    auto* methodsLayout = new QVBoxLayout(methods);
    methodsLayout->addWidget(NewLabel(methods, QStringLiteral("(and shape of Load-Transfer Curves)")));
    // loadTransfer_[i] stands for method code i + 1, as Connect and ShowState assume.
    for (int i = 0; i < kMethodCount; ++i) {
        const MethodControls& m = kMethods[static_cast<std::size_t>(i)];
        loadTransfer_[static_cast<std::size_t>(i)] = NewRadio(methods, Text(m.radioName), Text(m.radio));
        methodsLayout->addWidget(loadTransfer_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(methods);

    layout->addWidget(NewLabel(page, QStringLiteral("Notes on shape of load-transfer curves:")));
    layout->addWidget(NewLabel(page, QStringLiteral("(*) Uses Reese/Skepmton/Mosher curves")));
    layout->addWidget(NewLabel(page, QStringLiteral("(**) Uses API RP 2A Curves")));

    auto* factors = new QGroupBox(QStringLiteral("Factors for t-z and Q-w Curves"), page);
    auto* factorsLayout = new QVBoxLayout(factors);
    // The unfactored option means model_.Reduced is false; the reduced one means true.
    optHigh_ = NewRadio(factors, QStringLiteral("OptHigh"),
                        QStringLiteral("Use Unfactored Unit Side Friction and Unit Tip Resistance"));
    optLow_ = NewRadio(factors, QStringLiteral("OptLow"),
                       QStringLiteral("Use Reduced Unit Side Friction and Unit Tip Resistance"));
    factorsLayout->addWidget(optHigh_);
    factorsLayout->addWidget(optLow_);
    layout->addWidget(factors);
    layout->addStretch();

    QPushButton* close = NewButton(page, QStringLiteral("Button2"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TfrmWaterDepth::RequestClose);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

QWidget* TfrmWaterDepth::BuildCapacityTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* layout = new QVBoxLayout(page);

    auto* methods = new QGroupBox(QStringLiteral("Computation Methods for Pile Capacity"), page);
    auto* grid = new QGridLayout(methods);
    grid->setVerticalSpacing(2);
    grid->addWidget(NewLabel(methods, QStringLiteral("Select one or more method(s)")), 0, 0, 1, 2);
    for (int i = 0; i < kMethodCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Check boxes are named CheckBox1 to CheckBox9 and the LS marks Label21 to Label29, both
        // counted from method code 1.
        capacity_[at] = NewCheck(methods, QStringLiteral("CheckBox%1").arg(i + 1), Text(kMethods[at].check));
        lsMarks_[at] = NewLabel(methods, QStringLiteral("LS"), QStringLiteral("Label%1").arg(21 + i));
        // ShowWindows shows or hides each mark from ShowsLoadSettlementMark.
        KeepPlaceWhenHidden(lsMarks_[at]);
        grid->addWidget(capacity_[at], i + 1, 0);
        grid->addWidget(lsMarks_[at], i + 1, 1);
    }
    auto* buttons = new QHBoxLayout;
    QPushButton* selectAll = NewButton(methods, QStringLiteral("Button1"), QStringLiteral("Select All"));
    QPushButton* clear = NewButton(methods, QStringLiteral("Button3"), QStringLiteral("Clear Selections"));
    buttons->addWidget(selectAll);
    buttons->addWidget(clear);
    buttons->addStretch();
    // The button row takes grid row kMethodCount + 1, below the last method row; row 0 holds the
    // heading.
    grid->addLayout(buttons, kMethodCount + 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    layout->addWidget(methods);
    // Neither button touches the boxes itself. Clicked runs ShowWindows, which re-checks every
    // capacity box from the model.
    connect(selectAll, &QPushButton::clicked, this, [this] {
        model_.SelectAll();
        Clicked();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        model_.ClearSelections();
        Clicked();
    });

    auto* critical = new QWidget(page);
    auto* criticalLayout = new QGridLayout(critical);
    criticalLayout->setContentsMargins(0, 0, 0, 0);
    criticalLayout->setVerticalSpacing(2);
    criticalLayout->addWidget(NewLabel(critical, QStringLiteral("Critical Depth Method for Sand")), 0, 0, 1,
                              3);
    // The index of each option is the value stored in CriticalDepthOption.
    criticalOptions_[0] =
        NewRadio(critical, QStringLiteral("RadioButton1"), QStringLiteral("Original Recommendations "));
    criticalNote_ = NewLabel(critical, QStringLiteral("(10 to 20 Pile Diameter based on the Density)"),
                             QStringLiteral("CriticalDepthNote"));
    criticalOptions_[1] = NewRadio(critical, QStringLiteral("RadioButton2"),
                                   QStringLiteral("At Effective Stress Reaching 3,500 psf (185 kPa)"));
    criticalOptions_[2] = NewRadio(critical, QStringLiteral("RadioButton3"),
                                   QStringLiteral("At User-Specified Critical Depth"));
    const LabelledEdit depth =
        NewDataEdit(critical, QStringLiteral("DataEdit1"), QString(), QStringLiteral("L2"));
    criticalDepth_ = depth.field;
    criticalDepth_->setFixedWidth(80);
    criticalLayout->addWidget(criticalOptions_[0], 1, 0, 1, 3);
    criticalLayout->addWidget(criticalNote_, 2, 0, 1, 3);
    criticalLayout->setRowMinimumHeight(2, 0);
    criticalLayout->addWidget(criticalOptions_[1], 3, 0, 1, 3);
    criticalLayout->addWidget(criticalOptions_[2], 4, 0);
    criticalLayout->addWidget(criticalDepth_, 4, 1);
    criticalLayout->addWidget(depth.label, 4, 2);
    criticalLayout->setColumnStretch(2, 1);
    criticalNote_->setContentsMargins(20, 0, 0, 0);
    // The three critical-depth radios are grouped so that only one stays checked.
    ExclusiveGroup(this, {criticalOptions_[0], criticalOptions_[1], criticalOptions_[2]});
    layout->addWidget(critical);

    optDrain_ = NewRadio(page, QStringLiteral("OptDrain"), QStringLiteral("Use Drained Condition for Clay"));
    optUndrain_ =
        NewRadio(page, QStringLiteral("OptUndrain"), QStringLiteral("Use Undrained Condition for Clay"));
    ExclusiveGroup(this, {optDrain_, optUndrain_});
    layout->addWidget(optDrain_);
    layout->addWidget(optUndrain_);

    auto* loading = new QGroupBox(QStringLiteral("Type of Loading"), page);
    auto* loadingLayout = new QGridLayout(loading);
    loadingLayout->setVerticalSpacing(2);
    optCompression_ = NewRadio(loading, QStringLiteral("OptCompression"), QStringLiteral("&Compression"));
    optTension_ = NewRadio(loading, QStringLiteral("OptTension"), QStringLiteral("&Tension"));
    const LabelledEdit reduct = NewDataEdit(loading, QStringLiteral("deREDUCT"),
                                            QStringLiteral("&Reduction factor for tension loading"));
    reduct_ = reduct.field;
    // Accepts 0.001 to 10 and shows 1 until Load puts in the model's value.
    reduct_->SetMaxVal(10.0L);
    reduct_->SetMinVal(0.001L);
    reduct_->SetNumber(1.0L);
    reduct_->setFixedWidth(80);
    reductNote_ =
        NewLabel(loading, QStringLiteral("(only applied to API RP 2A method)"), QStringLiteral("ReductNote"));
    ExclusiveGroup(this, {optCompression_, optTension_});
    loadingLayout->addWidget(optCompression_, 0, 0);
    loadingLayout->addWidget(optTension_, 1, 0);
    loadingLayout->addWidget(reduct.label, 0, 1);
    loadingLayout->addWidget(reduct_, 1, 1, Qt::AlignLeft);
    loadingLayout->addWidget(reductNote_, 2, 1);
    loadingLayout->setColumnStretch(1, 1);
    layout->addWidget(loading);
    layout->addStretch();

    QPushButton* close = NewButton(page, QStringLiteral("Button4"), QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TfrmWaterDepth::RequestClose);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

void TfrmWaterDepth::Connect()
{
    for (int i = 0; i < kMethodCount; ++i) {
        // Method codes start at 1, so array slot i carries code i + 1.
        const int code = i + 1;
        connect(loadTransfer_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, code] {
            model_.ChooseLoadTransfer(code);
            Clicked();
        });
        // Each box switches only its own method in the selection, so any number can be on.
        connect(capacity_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, code](bool on) {
            model_.SetComputes(code, on);
            Clicked();
        });
    }
    // The loop index is stored as the option number, matching the criticalOptions_ order.
    for (int i = 0; i < 3; ++i)
        connect(criticalOptions_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            model_.CriticalDepthOption = i;
            Clicked();
        });
    // Each pair-option radio is paired with the setter for its field.
    const std::pair<QRadioButton*, std::function<void()>> options[] = {
        {optHigh_, [this] { model_.Reduced = false; }},
        {optLow_, [this] { model_.Reduced = true; }},
        {optDrain_, [this] { model_.Drained = true; }},
        {optUndrain_, [this] { model_.Drained = false; }},
        {optCompression_, [this] { model_.Tension = false; }},
        {optTension_, [this] { model_.Tension = true; }},
    };
    for (const auto& [option, apply] : options)
        connect(option, &QRadioButton::clicked, this, [this, apply = apply] {
            apply();
            Clicked();
        });
}

void TfrmWaterDepth::Load()
{
    model_.Load(Project().Data());
    const UnitSystem units = Project().Data().UnitSystem;
    // Units are set on both numeric fields before ShowState writes their numbers.
    criticalDepth_->SetUnits(units);
    reduct_->SetUnits(units);
    ShowState();
}

// Writes every control from model_, then applies enablement through ShowWindows.
void TfrmWaterDepth::ShowState()
{
    for (int code = 1; code <= kMethodCount; ++code) {
        const auto at = static_cast<std::size_t>(code - 1);
        // Exactly the radio whose code equals Selection.LoadTransfer is checked. A code outside 1
        // to 9 leaves none checked.
        loadTransfer_[at]->setChecked(model_.Selection.LoadTransfer == code);
        capacity_[at]->setChecked(model_.Selection.Computes(code));
    }
    (model_.Reduced ? optLow_ : optHigh_)->setChecked(true);
    // CriticalDepthOption is used as an index with no check, so it must be 0, 1 or 2.
    criticalOptions_[static_cast<std::size_t>(model_.CriticalDepthOption)]->setChecked(true);
    criticalDepth_->SetNumber(model_.CriticalDepth);
    (model_.Drained ? optDrain_ : optUndrain_)->setChecked(true);
    (model_.Tension ? optTension_ : optCompression_)->setChecked(true);
    reduct_->SetNumber(model_.TensionFactor);
    ShowWindows();
}

void TfrmWaterDepth::ShowWindows()
{
    for (int code = 1; code <= kMethodCount; ++code) {
        const auto at = static_cast<std::size_t>(code - 1);
        lsMarks_[at]->setVisible(model_.ShowsLoadSettlementMark(code));
        // Capacity boxes are re-checked from the model on every call, which is what makes Select
        // All and Clear Selections show.
        capacity_[at]->setChecked(model_.Selection.Computes(code));
    }
    // All three critical-depth radios and their note share one enablement flag. The depth field
    // has its own rule.
    const bool usace = model_.CriticalDepthOptionsEnabled();
    for (QRadioButton* option : criticalOptions_)
        option->setEnabled(usace);
    criticalNote_->setEnabled(usace);
    criticalDepth_->setEnabled(model_.CriticalDepthEnabled());
    // Both clay radios follow ClayConditionEnabled, and the reduction factor field and its note
    // follow TensionFactorEnabled.
    optDrain_->setEnabled(model_.ClayConditionEnabled());
    optUndrain_->setEnabled(model_.ClayConditionEnabled());
    reduct_->setEnabled(model_.TensionFactorEnabled());
    reductNote_->setEnabled(model_.TensionFactorEnabled());
}

void TfrmWaterDepth::Clicked()
{
    ShowWindows();
    // Every control handler ends here, so any click counts as a change even when the value is the
    // same.
    Project().SetChanged(true);
}

void TfrmWaterDepth::Store()
{
    // Both fields are read first: one that cannot be read stores nothing.
    const long double depth = criticalDepth_->Number();
    const long double factor = reduct_->Number();
    // Assigned only after both reads have returned.
    model_.CriticalDepth = depth;
    model_.TensionFactor = factor;
    // When the model restored its selection while storing, the window no longer matches the model,
    // so every control is set again.
    if (model_.Store(Project()) == TComputationMethodsModel::StoreOutcome::SelectionRestored)
        ShowState();
    // The pile-material window is reloaded from the project just written, if Dialog returns a
    // TInputDialog for that key. A null result, or any other type, is skipped.
    if (auto* material = dynamic_cast<TInputDialog*>(form_.Dialog(DialogKey::PileMaterial)))
        material->Load();
}

} // namespace kestro
