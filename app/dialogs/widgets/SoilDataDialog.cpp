/*
 * Builds the soil data dialog for one layer, with a Sand, a Clay and a Silt tab, and shows only
 * the tab for the layer's soil type. While the pages are built, each top and bottom field pair is
 * recorded in fields_, and each note, heading or option button with a rule is recorded in ruled_.
 * ApplyEnabling later walks both lists and enables each entry by the model's answer for its rule.
 * Load shows the model's values only in the visible page's fields, and Store writes back just
 * those the user edited before storing the model. RequestClose stores the data and accepts the
 * dialog, but stays open when an entry error is thrown.
 */
#include "SoilDataDialog.h"

#include "DataEdit.h"
#include "DialogProtocol.h"
#include "EntryErrors.h"
#include "MessageLayer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kestro {

namespace {

using R = SoilDataRule;

// The first row of a page's fields, under the two heading rows.
constexpr int kFirstFieldRow = 2;

// Returns one entry of the soil type's item table. The pages use fixed indices up to 7, so the
// sand and clay tables need at least eight items each.
const SoilDataItem& Item(int soilType, std::size_t index) { return SoilDataItems(soilType)[index]; }

// Joins Latin-1 lines with newlines into the text of one multi-line label.
QString Lines(std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    return text.join(u'\n');
}

// Uses two rows starting at row: "Values at" above "Top of Layer" in column 1, and "Values at"
// above "Bottom of Layer" in column 2.
void AddColumnHeadings(QGridLayout* grid, int row)
{
    for (int column : {1, 2}) {
        const char* second = column == 1 ? "Top of Layer" : "Bottom of Layer";
        grid->addWidget(new QLabel(QStringLiteral("Values at")), row, column, Qt::AlignHCenter);
        grid->addWidget(new QLabel(QString::fromLatin1(second)), row + 1, column, Qt::AlignHCenter);
    }
}

} // namespace

// The pages are built before Load runs, because Load hides tabs and checks option buttons that
// only exist once the pages do. Calling Load at the end of construction makes the dialog open
// showing the layer's data.
TDlgSoils::TDlgSoils(TProject& project, int layer, QWidget* parent) :
  QDialog(parent), project_(project), model_(project, layer)
{
    setObjectName(QStringLiteral("DlgSoils"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(BuildPage(kSand), QStringLiteral("Sand"));
    pages_->addTab(BuildPage(kClay), QStringLiteral("Clay"));
    pages_->addTab(BuildPage(kSilt), QStringLiteral("Silt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);
    setFixedSize(508, 590);
    Load();
}

// Every note carries a rule, so ApplyEnabling can grey it along with the data it describes.
// Headings are bold, notes are indented 12 pixels, and captions are left plain. The label is
// returned so a caller can set its text later.
QLabel* TDlgSoils::AddNote(QGridLayout* grid, int row, const QString& text, SoilDataRule rule, TextKind kind)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (kind == TextKind::Heading) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    } else if (kind == TextKind::Note) {
        label->setIndent(12);
    }
    grid->addWidget(label, row, 0, 1, 3); // no fields beside it
    ruled_.push_back({label, rule});
    return label;
}

// Both fields get the item's object names and units, and blow counts are limited to their range. A
// given itemLabel, such as a strength option button, takes column 0. Otherwise a new label
// receives the item's caption and units through the top field.
void TDlgSoils::AddFields(QGridLayout* grid, int row, int soilType, const SoilDataItem& item,
                          QWidget* itemLabel)
{
    const UnitSystem units = project_.Data().UnitSystem;
    auto* top = new TDataEdit;
    auto* bottom = new TDataEdit;
    top->setObjectName(QString::fromLatin1(item.topField));
    bottom->setObjectName(QString::fromLatin1(item.bottomField));
    for (TDataEdit* field : {top, bottom}) {
        field->setFixedWidth(96);
        field->SetUnits(units);
        if (item.blowCount) {
            // The cell holds a 32-bit integer: a larger entry gets the
            // field's own message instead of a conversion out of range.
            field->SetMinVal(kBlowCountMin);
            field->SetMaxVal(kBlowCountMax);
        }
    }
    if (itemLabel) {
        grid->addWidget(itemLabel, row, 0);
    } else {
        auto* label = new QLabel;
        top->SetCaption(QString::fromLatin1(item.caption));
        top->SetUnitsString(QString::fromLatin1(item.units));
        top->SetEditLabel(label);
        grid->addWidget(label, row, 0);
    }
    grid->addWidget(top, row, 1);
    grid->addWidget(bottom, row, 2);
    // fields_ keeps the item's address, so the item table must outlive the dialog.
    fields_.push_back({soilType, &item, top, bottom});
}

QWidget* TDlgSoils::BuildPage(int soilType)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Stretches the current row so that the Close button sits at the bottom of the page, in column
    // 2 of the following row.
    auto close = [&](const char* name) {
        auto* button = new QPushButton(QStringLiteral("Close"));
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, &TDlgSoils::RequestClose);
        grid->setRowStretch(row, 1);
        grid->addWidget(button, row + 1, 2);
    };
    // Option buttons of the two inputs of a granular soil's strength.
    auto strength = [&](int index, const char* angleName, const char* countName) {
        AddNote(grid, row++, QStringLiteral("2. Friction Angle (Degrees)"), R::Always, TextKind::Caption);
        AddNote(grid, row++, QStringLiteral("(See Manuals for conversion reference)"), R::Always);
        frictionAngle_[index] = new QRadioButton(QStringLiteral("Enter Friction Angle (Preferred)"));
        frictionAngle_[index]->setObjectName(QString::fromLatin1(angleName));
        blowCounts_[index] = new QRadioButton(QStringLiteral("Enter Blow Counts from SPT"));
        blowCounts_[index]->setObjectName(QString::fromLatin1(countName));
        // A click changes only the model's choice and the enabling; nothing is stored until Store
        // runs.
        connect(frictionAngle_[index], &QRadioButton::clicked, this, [this] { ChooseBlowCounts(false); });
        connect(blowCounts_[index], &QRadioButton::clicked, this, [this] { ChooseBlowCounts(true); });
        AddFields(grid, row++, soilType, Item(soilType, 1), frictionAngle_[index]);
        AddFields(grid, row++, soilType, Item(soilType, 2), blowCounts_[index]);
    };
    const QString userSection = QStringLiteral("4. Data for User-Specified Load Transfers");
    const QString notElsewhere = QStringLiteral("(Not used in other methods)");
    const QString offshoreOnly = QStringLiteral("(Only used in Offshore Computation Methods)");

    switch (soilType) {
    case kSand:
        page->setObjectName(QStringLiteral("TabSheet1"));
        AddColumnHeadings(grid, row);
        row += 2;
        AddFields(grid, row++, soilType, Item(soilType, 0));
        strength(0, "RadioButton1", "RadioButton2");
        // Section 3 names the methods that use Ko; its texts are set on loading.
        section3_ = AddNote(grid, row++, {}, R::SandKo, TextKind::Heading);
        section3_->setObjectName(QStringLiteral("LabelSection3"));
        section3Note_ = AddNote(grid, row++, {}, R::SandKo);
        section3Note_->setObjectName(QStringLiteral("LabelSection3Note"));
        AddFields(grid, row++, soilType, Item(soilType, 3));
        koNotes_ = AddNote(grid, row++, {}, R::SandKo);
        koNotes_->setObjectName(QStringLiteral("LabelKoNotes"));
        AddFields(grid, row++, soilType, Item(soilType, 4));
        AddNote(grid, row++,
                Lines({"(API has a range of values for Nq from 8 to", "50 according to density of sand)"}),
                R::Nq);
        AddNote(grid, row++, userSection, R::UserSpecified, TextKind::Heading);
        AddNote(grid, row++, notElsewhere, R::UserSpecified);
        AddFields(grid, row++, soilType, Item(soilType, 5));
        AddFields(grid, row++, soilType, Item(soilType, 6));
        AddFields(grid, row++, soilType, Item(soilType, 7));
        AddNote(grid, row++, offshoreOnly, R::Qc);
        close("Button1");
        break;
    case kClay:
        page->setObjectName(QStringLiteral("TabSheet2"));
        AddColumnHeadings(grid, row);
        row += 2;
        AddFields(grid, row++, soilType, Item(soilType, 0));
        AddFields(grid, row++, soilType, Item(soilType, 1));
        AddFields(grid, row++, soilType, Item(soilType, 2));
        AddNote(grid, row++,
                Lines({"(Only used for open-ended piipe piles to compute the",
                       "resistance in skin friction along the inner surface of",
                       "the pipe as the soil plug enter the pipe. A reduced",
                       "strength may account for the fact that the internal plug",
                       "may be highly disturbed as soil enters the pile)"}),
                R::Remolded);
        AddNote(grid, row++, userSection, R::UserSpecified, TextKind::Heading);
        AddNote(grid, row++, notElsewhere, R::UserSpecified);
        AddFields(grid, row++, soilType, Item(soilType, 3));
        AddFields(grid, row++, soilType, Item(soilType, 4));
        AddFields(grid, row++, soilType, Item(soilType, 5));
        AddNote(grid, row++, offshoreOnly, R::Qc);
        AddNote(grid, row++, QStringLiteral("6. Data for ICP/MTD Computation Method"), R::IcpMtd,
                TextKind::Heading);
        AddNote(grid, row++, notElsewhere, R::IcpMtd);
        AddFields(grid, row++, soilType, Item(soilType, 6));
        AddFields(grid, row++, soilType, Item(soilType, 7));
        close("Button2");
        break;
    // Every other soil type gets the silt page. That page has no section 3 labels, so section3_,
    // section3Note_ and koNotes_ always come from the sand page.
    default:
        page->setObjectName(QStringLiteral("TabSheet3"));
        AddNote(grid, row++, QStringLiteral("Used only for USACE Method"), R::Always, TextKind::Heading);
        AddColumnHeadings(grid, row);
        row += 2;
        AddFields(grid, row++, soilType, Item(soilType, 0));
        strength(1, "RadioButton3", "RadioButton4");
        AddFields(grid, row++, soilType, Item(soilType, 3));
        AddNote(grid, row++,
                Lines({"(USACE recommends Ko=1.25 for compression", "and Ko=0.5 to 0.7 for tension)"}),
                R::Always);
        AddFields(grid, row++, soilType, Item(soilType, 4));
        close("Button3");
        break;
    }
    return page;
}

void TDlgSoils::Load()
{
    // The tabs were added as Sand, Clay and Silt. The tab at position type - 1 is the only one
    // left visible, and it is made current.
    const int type = model_.SoilType();
    for (int page = 0; page < pages_->count(); ++page)
        pages_->setTabVisible(page, page + 1 == type);
    pages_->setCurrentIndex(type - 1);

    // Only the visible page's fields are filled. Each value is shown through edited_, which Store
    // later asks whether the user changed that field.
    for (const Fields& f : fields_) {
        if (f.soilType != type)
            continue;
        edited_.Show(f.top, model_.ValueText(*f.item, kTopRow));
        edited_.Show(f.bottom, model_.ValueText(*f.item, kBottomRow));
    }
    // Silt uses the second pair of option buttons and sand the first. Clay has no such pair, so it
    // is skipped.
    const int granular = type == kSilt ? 1 : 0;
    if (type != kClay) {
        frictionAngle_[granular]->setChecked(!model_.UsesBlowCounts());
        blowCounts_[granular]->setChecked(model_.UsesBlowCounts());
    }
    // The section 3 texts depend on the project's data, so they are set on every load, even while
    // the sand page is hidden.
    const SandSection3 section3 = SandSection3For(project_.Data());
    section3_->setText(section3.heading);
    section3Note_->setText(section3.note);
    koNotes_->setText(section3.koNote1 + u'\n' + section3.koNote2);
    ApplyEnabling();
    setWindowTitle(SoilDataCaption(model_.LayerNumber()));
}

// A field pair follows its item's rule, and a label or option button follows its own rule. This
// runs after Load and after each blow-count choice, because the model's answers can change with
// that choice.
void TDlgSoils::ApplyEnabling()
{
    for (const Fields& f : fields_) {
        const bool enabled = model_.Enabled(f.item->rule);
        f.top->setEnabled(enabled);
        f.bottom->setEnabled(enabled);
    }
    for (const RuleWidget& w : ruled_)
        w.widget->setEnabled(model_.Enabled(w.rule));
}

void TDlgSoils::ChooseBlowCounts(bool on)
{
    model_.SetUsesBlowCounts(on);
    ApplyEnabling();
}

void TDlgSoils::Store()
{
    // Hidden pages and unedited fields are skipped, so untouched values are not written back. A
    // field is marked written only after SetValue returns, which means a refused entry stays
    // edited, and model_.Store runs only when no entry was refused.
    for (const Fields& f : fields_) {
        if (f.soilType != model_.SoilType())
            continue;
        for (auto [field, row] : {std::pair {f.top, kTopRow}, std::pair {f.bottom, kBottomRow}})
            if (edited_.Edited(field)) {
                model_.SetValue(*f.item, row, field->Number()); // an invalid entry refuses the store
                edited_.Written(field);
            }
    }
    model_.Store();
}

void TDlgSoils::RequestClose()
{
    // The field the user is in, or the one whose refused entry the focus is
    // going back to, keeps the dialog open (its message has been shown).
    if (!FormMayAct(this))
        return;
    // An entry error thrown by Store is shown as a message and the dialog stays open. Only a
    // complete store closes it with accept.
    try {
        Store();
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return;
    }
    QDialog::accept();
}

} // namespace kestro
