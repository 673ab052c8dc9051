/*
 * Builds the soil layers window and keeps its grid in step with TSoilLayersModel. Load refreshes
 * the model, then ApplyHeadings, ShowRows and ShowButtons rebuild the view; each row's button,
 * combo and TDataEdit fields call back into the window with their row index. Before any button or
 * type change, CommitEntries writes every edited field through Store, and the action runs only if
 * that succeeds, so the model never acts while an entry is refused. The building_ flag marks
 * programmatic row refreshes so that focus signals they cause do not move the model's current
 * layer.
 */
#include "SoilLayersDialog.h"

#include "DataEdit.h"
#include "DialogProtocol.h"
#include "EntryErrors.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "SoilDataDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace kestro {

namespace {

// Object names of the value fields of a row, in grid order.
constexpr std::array<const char*, kLayerFieldCount> kFieldNames = {
    "Depth", "MaxSideFriction", "MaxEndBearing", "SideFactor", "EndFactor"};

// Plain text, so a note is never read as rich text whatever characters it holds.
QLabel* NoteLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TDlgSoilLayers::TDlgSoilLayers(TProject& project, QWidget* parent) :
  TInputDialog(project, parent), model_(project)
{
    setObjectName(QStringLiteral("DlgSoilLayers"));
    setWindowTitle(QStringLiteral("Soill Layers"));

    auto* group = new QGroupBox(QStringLiteral("Layers Definition"), this);
    group->setObjectName(QStringLiteral("GroupBoxLayer"));
    grid_ = new QTableWidget(0, kLayerGridColumns, group);
    grid_->setObjectName(QStringLiteral("LayerGrid"));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kLayerGridRowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setFixedHeight(kLayerGridHeight);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus); // the controls in the cells take the focus
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The filter catches the grid's resize, so column widths follow the grid's width.
    grid_->installEventFilter(this);
    for (int c = 0; c < kLayerGridColumns; ++c)
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem);

    buttonAdd_ = new QPushButton(QStringLiteral("Add Layer"), group);
    buttonAdd_->setObjectName(QStringLiteral("ButtonAdd"));
    buttonIns_ = new QPushButton(QStringLiteral("Insert Layer"), group);
    buttonIns_->setObjectName(QStringLiteral("ButtonIns"));
    buttonDel_ = new QPushButton(QStringLiteral("Delete Layer"), group);
    buttonDel_->setObjectName(QStringLiteral("ButtonDel"));
    checkBoxDel_ = new QCheckBox(QStringLiteral("Confirm Deletion"), group);
    checkBoxDel_->setObjectName(QStringLiteral("CheckBoxDel"));
    // Deletion asks for confirmation unless the user unticks this; its state is passed to the
    // model's Delete.
    checkBoxDel_->setChecked(true);
    connect(buttonAdd_, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
    connect(buttonIns_, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
    connect(buttonDel_, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> {buttonAdd_, buttonIns_, buttonDel_, checkBoxDel_})
        buttons->addWidget(w);
    buttons->addStretch();
    groupLayout->addLayout(buttons);

    auto* notesTitle = NoteLabel(QStringLiteral("Notes:"), this);
    QFont underlined = notesTitle->font();
    underlined.setUnderline(true);
    notesTitle->setFont(underlined);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    connect(close, &QPushButton::clicked, this, &TInputDialog::RequestClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(notesTitle);
    for (const char* note :
         {"* Bottom of last layer must be deeper than the pile tip plus two pile diameters.",
          "** If entries are left as zero, the program assumes no limits in Side/End Transfers.",
          "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.",
          "*** Reduction factors can be specified for LRFD requirement or for other design considerations "
          "such "
          "as driving strength loss."})
        layout->addWidget(NoteLabel(QString::fromLatin1(note), this));
    layout->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a dialog's fixed border
    // Called here so the grid has its final width before any frame is sized around the dialog.
    ApplyHeadings(); // sized before its frame is
}

bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Resize)
        ApplyColumnWidths();
    return TInputDialog::eventFilter(watched, event);
}

void TDlgSoilLayers::ApplyHeadings()
{
    const UnitSystem units = Project().Data().UnitSystem;
    QHeaderView* header = grid_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // Each heading line gets the header's margins on both sides plus 4 pixels, so the text does
    // not touch the section borders.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    // The widths suit a grid kLayerGridDesignWidth wide in a smaller font:
    // the grid grows, every column alike, until each heading line fits.
    double scale = 1.0;
    for (int c = 0; c < kLayerGridColumns; ++c) {
        const double designWidth = LayerGridColumnWidth(c, kLayerGridDesignWidth);
        for (int line : {0, 1})
            scale = std::max(
                scale, (metrics.horizontalAdvance(LayerGridHeading(c, line, units)) + padding) / designWidth);
        // Both heading lines go into one header item, separated by a line break.
        grid_->horizontalHeaderItem(c)->setText(LayerGridHeading(c, 0, units) + u'\n' +
                                                LayerGridHeading(c, 1, units));
    }
    const int width = static_cast<int>(std::ceil(kLayerGridDesignWidth * scale));
    // An unchanged width skips the relayout and the frame resize.
    if (width == grid_->width())
        return;
    grid_->setFixedWidth(width);
    ApplyColumnWidths();
    // The frame follows a grid that grew or shrank with its headings.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The layout is activated first so that the frame's adjustSize sees the dialog's new size
        // hint.
        layout()->activate();
        frame->adjustSize();
    }
}

void TDlgSoilLayers::ApplyColumnWidths()
{
    // Widths are taken from the grid's current width, so the columns fill whatever width
    // ApplyHeadings chose.
    for (int c = 0; c < kLayerGridColumns; ++c)
        grid_->setColumnWidth(c, LayerGridColumnWidth(c, grid_->width()));
}

void TDlgSoilLayers::Load()
{
    // Refresh comes first: headings, rows and buttons all read the model's refreshed state,
    // including the unit system.
    model_.Refresh();
    ApplyHeadings();
    ShowRows();
    ShowButtons();
}

void TDlgSoilLayers::ShowRows()
{
    // Rows keep their controls (a control the user just clicked stays under
    // the mouse and keeps the focus); rows come and go at the end, and every
    // row shows its layer afresh.
    const QScopedValueRollback<bool> building(building_, true);
    const int before = grid_->rowCount();
    const int layers = model_.LayerCount();
    // Shrinking drops the trailing rows with their cell widgets; growing adds empty rows that get
    // controls below.
    grid_->setRowCount(layers);
    for (int r = before; r < layers; ++r)
        AddRowControls(r);
    // Edit tracking starts over, since every field is shown afresh from the model below.
    fields_.Clear();
    for (int r = 0; r < layers; ++r) {
        auto* combo = qobject_cast<QComboBox*>(grid_->cellWidget(r, 1));
        // The items are rebuilt per row because TypeItems takes the layer and may differ between
        // layers.
        combo->clear();
        combo->addItems(model_.TypeItems(r));
        // setCurrentIndex does not emit activated, so ComboChange is not triggered here.
        combo->setCurrentIndex(model_.TypeItem(r));
        for (int f = 0; f < kLayerFieldCount; ++f)
            fields_.Show(FieldAt(r, f), model_.ValueText(r, static_cast<LayerField>(f)));
    }
}

TDataEdit* TDlgSoilLayers::FieldAt(int row, int field) const
{
    // Returns null when the cell holds no TDataEdit or the row does not exist; Store relies on
    // this.
    return qobject_cast<TDataEdit*>(grid_->cellWidget(row, kLayerGridFirstField + field));
}

void TDlgSoilLayers::AddRowControls(int r)
{
    auto* button = new QPushButton(QStringLiteral("Edit Layer ") + QString::number(r + 1));
    button->setObjectName(ControlName("EditLayer", r));
    // The captured row index stays valid because rows are only ever added or removed at the end of
    // the grid.
    connect(button, &QPushButton::clicked, this, [this, r] { ButtonClick(r); });
    grid_->setCellWidget(r, 0, button);

    auto* combo = new QComboBox;
    combo->setObjectName(ControlName("SoilType", r));
    // activated fires only on a user choice, not on the setCurrentIndex calls made while showing
    // rows.
    connect(combo, &QComboBox::activated, this, [this, r](int item) { ComboChange(r, item); });
    grid_->setCellWidget(r, 1, combo);

    for (int f = 0; f < kLayerFieldCount; ++f) {
        const auto which = static_cast<LayerField>(f);
        auto* field = new TDataEdit;
        field->setObjectName(ControlName(kFieldNames[static_cast<std::size_t>(f)], r));
        connect(field, &TDataEdit::entered, this, [this, r] {
            if (!building_)
                model_.SetCurrentLayer(r);
        });
        // A field whose entry passes its check is written to the model at once.
        connect(field, &TDataEdit::entryAccepted, this,
                [this, field, r, which] { WriteField(field, r, which); });
        grid_->setCellWidget(r, kLayerGridFirstField + f, field);
    }
}

void TDlgSoilLayers::ShowButtons()
{
    buttonAdd_->setEnabled(model_.CanAdd());
    buttonIns_->setEnabled(model_.CanInsert());
    buttonDel_->setEnabled(model_.CanDelete());
}

void TDlgSoilLayers::WriteField(TDataEdit* field, int layer, LayerField which)
{
    // An untouched field is not rewritten, so showing a value never counts as a change.
    if (!fields_.Edited(field))
        return;
    try {
        // The field is marked written only after SetValue succeeds, so a refused value stays
        // pending for the next Store.
        model_.SetValue(layer, which, field->Number());
        fields_.Written(field);
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    }
}

void TDlgSoilLayers::Store()
{
    // An EEntryError from Number or SetValue is not caught here; it stops the loop and reaches the
    // caller, which in this file is CommitEntries.
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int f = 0; f < kLayerFieldCount; ++f) {
            TDataEdit* field = FieldAt(r, f);
            if (!field || !fields_.Edited(field))
                continue;
            model_.SetValue(r, static_cast<LayerField>(f),
                            field->Number()); // an invalid entry refuses the store
            fields_.Written(field);
        }
}

bool TDlgSoilLayers::CommitEntries()
{
    // If FormMayAct refuses, nothing is stored and the caller's action is dropped.
    if (!FormMayAct(this))
        return false;
    try {
        Store();
        return true;
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return false;
    }
}

void TDlgSoilLayers::ButtonAddClick()
{
    if (!CommitEntries())
        return;
    model_.Add();
    ShowRows();
    ShowButtons();
    // Brings the newly added last row into view.
    grid_->scrollToBottom();
}

void TDlgSoilLayers::ButtonInsClick()
{
    if (!CommitEntries())
        return;
    model_.Insert();
    ShowRows();
    ShowButtons();
}

void TDlgSoilLayers::ButtonDelClick()
{
    if (!CommitEntries())
        return;
    // Delete reports whether a layer went, for example after a refused confirmation; rows are
    // rebuilt only then, but the buttons are always updated.
    if (model_.Delete(checkBoxDel_->isChecked()))
        ShowRows();
    ShowButtons();
}

void TDlgSoilLayers::ButtonClick(int layer)
{
    // The soil data dialog works on D: what this window shows is written
    // first, and shown afresh afterwards.
    if (!CommitEntries())
        return;
    // The model's current layer follows the layer being edited before the dialog opens.
    model_.SetCurrentLayer(layer);
    try {
        // The dialog's constructor can throw when the layer does not exist; entry errors from it
        // or from running the dialog are shown, and the window still refreshes.
        TDlgSoils dialog(Project(), layer, this);
        RunModal(dialog);
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    }
    // Rows are shown afresh even after an error, since the dialog writes to the project's data
    // directly.
    ShowRows();
    ShowButtons();
}

void TDlgSoilLayers::ComboChange(int layer, int item)
{
    if (!CommitEntries()) {
        // activated has already changed the combo's shown item, so a refused commit puts back the
        // model's item.
        if (auto* combo = qobject_cast<QComboBox*>(grid_->cellWidget(layer, 1)))
            combo->setCurrentIndex(model_.TypeItem(layer));
        return;
    }
    try {
        // A refused type change is reported only; the combo keeps the item the user picked.
        model_.ChangeTypeItem(layer, item);
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    }
}

} // namespace kestro
