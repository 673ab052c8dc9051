/*
 * Shows a grid table in an editable QTableWidget and routes each typed cell through the table
 * editor. The delegate hands editor text to CommitCell, a refused text is reported and reopened
 * through ReturnToCell, and Enter moves by the editor's NextOnEnter. Build recreates the whole
 * grid from the editor, then its texts, cell widgets, buttons and size, and runs again after every
 * row change or enumerated choice. Once Detach has run the table is not touched, and commits are
 * accepted without a message.
 */
#include "TableForm.h"

#include "EntryErrors.h"
#include "MessageLayer.h"
#include "ReturnFocus.h"
#include "TableFormSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kestro {

namespace {

// Above this many rows the grid scrolls; FitSize makes room for at most this many.
constexpr int kMaxRowsShown = 10;

// Stacks the editor's heading-row texts for a column, one per line; two heading rows "Depth" and
// "ft" give "Depth\nft".
QString HeaderText(const TTableEditor& e, int column)
{
    QStringList lines;
    for (int r = 0; r < e.HeadingRows(); ++r)
        lines << e.CellText(r, column);
    return lines.join(u'\n');
}

} // namespace

// Edits text cells with a line edit and hands the typed text to the form,
// which commits it to the table. Enter commits and moves down.
class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TTableForm* form) : QStyledItemDelegate(form), form_(form) { }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Each new editor is remembered as the open one, so the form can commit or close it
        // outside a key press.
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("CellEditor"));
        edit->setFrame(false);
        open_ = edit;
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* edit = static_cast<QLineEdit*>(editor);
        // Only the first editor opened on the kept cell takes the kept text; clearing the position
        // lets later edits start from the cell's data.
        if (pendingRow_ == index.row() && pendingColumn_ == index.column()) {
            edit->setText(pendingText_); // back after a refused entry: the text as typed
            pendingRow_ = pendingColumn_ = -1;
        } else {
            edit->setText(index.data().toString());
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (skipNextCommit_) {
            skipNextCommit_ = false;
            return;
        }
        // A refused text reopens the same cell with that text once the current editor has closed.
        if (!form_->CommitCell(index.row(), index.column(), text))
            form_->ReturnToCell(index.row(), index.column(), text);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Clears the open editor only when it is the one being destroyed, as a newer editor may
        // already have replaced it.
        if (open_ == editor)
            open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    QLineEdit* OpenEditor() const { return open_; }

    void KeepText(int row, int column, const QString& text) const
    {
        pendingRow_ = row;
        pendingColumn_ = column;
        pendingText_ = text;
    }

    // Closes the open editor without committing it again.
    void CloseCommitted(QLineEdit* edit)
    {
        skipNextCommit_ = false;
        // NoHint leaves the current cell where it is; the Enter path moves it afterwards itself.
        emit closeEditor(edit, QAbstractItemDelegate::NoHint);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (edit && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter is handled before the base filter, which would commit and close the editor; a
            // refused entry keeps the editor open, and an accepted one is closed and then moved
            // down from.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const QModelIndex index = form_->grid_->currentIndex();
                if (!form_->CommitCell(index.row(), index.column(), edit->text()))
                    return true; // refused: the editor stays, with the text as typed
                CloseCommitted(edit);
                form_->MoveOnEnter(index.row(), index.column());
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TTableForm* form_;
    mutable QPointer<QLineEdit> open_;
    mutable int pendingRow_ = -1;
    mutable int pendingColumn_ = -1;
    mutable QString pendingText_;
    mutable bool skipNextCommit_ = false;
};

TTableForm::TTableForm(TGridTable& table, QMdiArea* area) :
  QDialog(nullptr), table_(table), editor_(table), area_(area)
{
    setObjectName(QStringLiteral("TableForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key over a cell starts editing it, as well as a double click or the edit key.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    delegate_ = new TCellDelegate(this);
    grid_->setItemDelegate(delegate_);
    // The form filters the grid's own keys so that Enter moves down even when no cell editor is
    // open.
    grid_->installEventFilter(this);

    btnAdd_ = new QPushButton(QStringLiteral("&Add Row"), this);
    btnAdd_->setObjectName(QStringLiteral("BtnAdd"));
    btnIns_ = new QPushButton(QStringLiteral("&Insert Row"), this);
    btnIns_->setObjectName(QStringLiteral("BtnIns"));
    btnDel_ = new QPushButton(QStringLiteral("&Delete Row"), this);
    btnDel_->setObjectName(QStringLiteral("BtnDel"));
    lblComments_ = new QLabel(this);
    lblComments_->setObjectName(QStringLiteral("lblComments"));
    lblComments_->setWordWrap(true);
    imgHelp_ = new QLabel(this);
    imgHelp_->setObjectName(QStringLiteral("imgHelp"));

    connect(btnAdd_, &QPushButton::clicked, this, &TTableForm::AddClick);
    connect(btnIns_, &QPushButton::clicked, this, &TTableForm::InsertClick);
    connect(btnDel_, &QPushButton::clicked, this, &TTableForm::DeleteClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd_);
    buttons->addWidget(btnIns_);
    buttons->addWidget(btnDel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    const int margin = logicalDpiX() / 20; // 1/20 inch
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    layout->addWidget(lblComments_);
    layout->addWidget(imgHelp_);
}

TTableForm::~TTableForm()
{
    // Once detached the table may already be gone: do not touch it.
    if (!detached_)
        table_.DetachEditor(this);
}

void TTableForm::Detach()
{
    // Detach runs from both CloseWindow and closeEvent; the flag makes the table forget the window
    // only once.
    if (!detached_)
        table_.DetachEditor(this);
    detached_ = true;
}

void TTableForm::Install(QMdiArea* area)
{
    // The area is guarded: once it is destroyed, later windows get a null area and open as
    // top-level windows.
    TableRegistry().SetWindowFactory([area = QPointer<QMdiArea>(area)](TGridTable& table) -> TTableWindow* {
        return new TTableForm(table, area);
    });
}

void TTableForm::ShowWindow(bool modal)
{
    // Only the first call prepares, builds and places the window; later calls only bring it
    // forward.
    if (!placed_) {
        editor_.Prepare();
        Build();
        placed_ = true;
        if (modal) {
            modal_ = true;
            // A modal window runs its own event loop here and returns once closed, without being
            // placed in the area.
            exec();
            return;
        }
        if (QWidget* formParent = FormParent(table_)) {
            // Reparenting as a plain widget drops the window frame; the form then sits at the
            // parent's top-left.
            setParent(formParent, Qt::Widget); // embedded, without border
            move(0, 0);
        } else if (area_) {
            QMdiSubWindow* sub = area_->addSubWindow(this);
            // The frame deletes itself on close as well, so no empty frame stays in the area.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->showNormal();
        }
    }
    show();
    raise();
    activateWindow();
}

void TTableForm::Retitle() { setWindowTitle(editor_.Title()); }

void TTableForm::RefreshCells()
{
    editor_.Prepare();
    Build();
}

void TTableForm::CloseWindow()
{
    // Set before Detach and the close, so closeEvent skips committing the open cell and CommitCell
    // drops it.
    closingByTable_ = true;
    Detach();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TTableForm::Build()
{
    if (detached_)
        return; // closed: the table may be gone
    Retitle();
    // Every rebuild starts from an empty grid, so row counts and headings follow the editor after
    // rows are added or deleted.
    grid_->clear();
    const int columns = editor_.GridColumns();
    const int rows = editor_.DataRows();
    grid_->setColumnCount(columns);
    grid_->setRowCount(rows);
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << HeaderText(editor_, c);
    grid_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            // The editor addresses cells by its own row numbers; GridRow converts grid row r
            // before each lookup.
            const int gridRow = editor_.GridRow(r);
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            // Cells the editor does not allow to be selected are shown but can be neither selected
            // nor edited.
            if (editor_.CellSelectable(gridRow, c))
                flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
            item->setFlags(flags);
            grid_->setItem(r, c, item);
        }
    }
    lblComments_->setText(QString(table_.Comments).replace(u'\r', u'\n')); // lines end with CR
    lblComments_->setVisible(!table_.Comments.isEmpty());
    const QImage help = HelpPicture(table_);
    imgHelp_->setPixmap(help.isNull() ? QPixmap() : QPixmap::fromImage(help));
    imgHelp_->setVisible(!help.isNull());
    // Texts go in after all items exist; the size is fitted last, once headings and controls are
    // in place.
    UpdateTexts();
    PlaceControls();
    UpdateButtons();
    FitSize();
    // Start in the first cell that can be typed into, not on a row number.
    for (int c = 1; c < columns && rows > 0; ++c)
        if (editor_.CellSelectable(editor_.GridRow(0), c)) {
            // Column 0 is skipped; when no cell of the first row is selectable, the current cell
            // is left as it is.
            grid_->setCurrentCell(0, c);
            break;
        }
}

void TTableForm::UpdateTexts()
{
    // Refills each item's text from the editor without rebuilding the grid.
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (QTableWidgetItem* item = grid_->item(r, c))
                item->setText(editor_.CellText(editor_.GridRow(r), c));
}

void TTableForm::PlaceControls()
{
    // Drop-down lists and buttons live in their cells, so they scroll with
    // the grid and are out of view with their rows.
    for (int c = 1; c < grid_->columnCount(); ++c) {
        TColumn& column = editor_.ColumnAt(c);
        for (int r = 0; r < grid_->rowCount(); ++r) {
            // Object names carry the row and column, e.g. Combo_2_3 for row 2, column 3.
            const QString suffix = QStringLiteral("_%1_%2").arg(r).arg(c);
            if (auto* enumColumn = dynamic_cast<TEnumColumn*>(&column)) {
                auto* combo = new QComboBox;
                combo->setObjectName(QStringLiteral("Combo") + suffix);
                combo->addItems(enumColumn->ValueNames);
                // Enumerated values count from 1 and combo entries from 0, so value 1 shows entry
                // 0.
                combo->setCurrentIndex(enumColumn->GetInteger(r) - 1);
                connect(combo, &QComboBox::activated, this, [this, enumColumn, r](int index) {
                    try {
                        // A refused value is reported; in either case the grid is rebuilt after
                        // this slot returns, and the rebuilt combo shows the stored value.
                        enumColumn->SetInteger(r, index + 1);
                    } catch (const EEntryError& e) {
                        ShowInformation(e.message());
                    }
                    // A new type may have replaced sub-tables: captions change.
                    QTimer::singleShot(0, this, [this] { Build(); });
                });
                grid_->setCellWidget(r, c, combo);
            } else if (auto* tableColumn = dynamic_cast<TTableColumn*>(&column)) {
                auto* button = new QPushButton(tableColumn->ButtonCaption(r));
                button->setObjectName(QStringLiteral("Button") + suffix);
                connect(button, &QPushButton::clicked, this,
                        [this, tableColumn, r] { tableColumn->ButtonClick(r, modal_); });
                grid_->setCellWidget(r, c, button);
            }
        }
    }
}

void TTableForm::UpdateButtons()
{
    // All three buttons are shown or hidden together; each is enabled on its own.
    const TTableEditor::Buttons b = editor_.ButtonState();
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_})
        button->setVisible(b.visible);
    btnAdd_->setEnabled(b.addEnabled);
    btnIns_->setEnabled(b.insertEnabled);
    btnDel_->setEnabled(b.deleteEnabled);
}

void TTableForm::FitSize()
{
    const int dpi = logicalDpiX();
    // The heading of the current column is drawn in bold: measure every
    // heading that way so none is clipped when its column becomes current.
    QFont headingFont = grid_->horizontalHeader()->font();
    headingFont.setBold(true);
    const QFontMetrics metrics(headingFont);
    int width = 2 * grid_->frameWidth();
    for (int c = 0; c < grid_->columnCount(); ++c) {
        // Column 0 is at least a third of an inch; the others take their column's minimum, e.g.
        // 0.75 inch at 96 dpi is 72 pixels, widened to the longest heading line plus two spaces.
        int w = c == 0 ? dpi / 3 : static_cast<int>(editor_.ColumnAt(c).MinimumWidthInches() * dpi);
        for (const QString& line : HeaderText(editor_, c).split(u'\n'))
            w = std::max(w, metrics.horizontalAdvance(line + QStringLiteral("  ")));
        grid_->setColumnWidth(c, w);
        width += w;
    }
    const int shownRows = std::min(grid_->rowCount(), kMaxRowsShown);
    int height = 2 * grid_->frameWidth() + grid_->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < shownRows; ++r)
        height += grid_->rowHeight(r);
    // A grid that will scroll also needs room for its vertical scroll bar.
    if (grid_->rowCount() > kMaxRowsShown)
        width += grid_->verticalScrollBar()->sizeHint().width();
    grid_->setMinimumSize(width, height);
    adjustSize();
}

bool TTableForm::CommitCell(int row, int column, const QString& text)
{
    // Closed by its table (the table is going or being rebuilt): what is
    // still typed is dropped, never reported.
    if (closingByTable_ || detached_)
        return true;
    // A message shown while committing moves the focus and can commit the same editor again; that
    // nested call is refused instead of reporting twice.
    if (committing_)
        return false;
    committing_ = true;
    const QString message = editor_.Commit(editor_.GridRow(row), column, text);
    if (!message.isEmpty())
        ShowInformation(message);
    else
        UpdateTexts(); // linked depths and reformatted numbers
    committing_ = false;
    return message.isEmpty();
}

void TTableForm::ReturnToCell(int row, int column, const QString& text)
{
    // The text is kept so that the reopened editor shows what was typed, not the stored value.
    delegate_->KeepText(row, column, text);
    returning_ = true;
    // Reopening waits for the event loop, since the current editor is still closing.
    QTimer::singleShot(0, this, [this, row, column] {
        returning_ = false;
        // The grid may have shrunk meanwhile, e.g. after a rebuild; then nothing reopens.
        if (row >= grid_->rowCount() || column >= grid_->columnCount())
            return;
        grid_->setCurrentCell(row, column);
        grid_->editItem(grid_->item(row, column));
    });
}

void TTableForm::MoveOnEnter(int row, int column)
{
    // Converts to editor rows for NextOnEnter, then back to grid rows with DataRow.
    const TTableEditor::Cell next = editor_.NextOnEnter({editor_.GridRow(row), column});
    grid_->setCurrentCell(editor_.DataRow(next.row), next.column);
}

bool TTableForm::CommitPending()
{
    QLineEdit* edit = delegate_->OpenEditor();
    if (!edit)
        return true;
    const QModelIndex index = grid_->currentIndex();
    if (!CommitCell(index.row(), index.column(), edit->text())) {
        // A refused entry keeps its editor, which gets the focus back, so the window is neither
        // closed nor left.
        edit->setFocus();
        return false;
    }
    delegate_->CloseCommitted(edit);
    return true;
}

bool TTableForm::ChildLeaving(Leaving)
{
    // While a refused cell is being reopened the window stays, with no second commit or message.
    if (returning_)
        return false;
    if (CommitPending())
        return true;
    // Refused: the window is queued to come to the front again.
    BringToFront(this);
    return false;
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the grid (not editing) moves down one row as well.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only keys sent to the grid itself reach here; an open editor's Enter is handled by the
        // delegate.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentIndex().isValid()) {
            MoveOnEnter(grid_->currentRow(), grid_->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTableForm::closeEvent(QCloseEvent* event)
{
    // A close by the table skips the commit; otherwise a refused open cell cancels the close.
    if (!closingByTable_ && !CommitPending()) {
        event->ignore();
        return;
    }
    Detach();
    QDialog::closeEvent(event);
}

void TTableForm::keyPressEvent(QKeyEvent* event)
{
    // Escape closes a child window through its frame, as its close button
    // does; the dialog's own rejection would leave the frame behind, empty.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A modal window keeps the dialog's own Escape handling.
    if (event->key() == Qt::Key_Escape && frame && !modal_) {
        frame->close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TTableForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The table's resize handler, when set, runs after the dialog's own resize.
    if (!detached_ && table_.OnResize)
        table_.OnResize(table_);
}

void TTableForm::AddClick()
{
    // Each row change commits the open cell first; a refused cell cancels the change.
    if (!CommitPending())
        return;
    try {
        // A refused add is reported and leaves the grid as it was.
        editor_.Add();
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return;
    }
    Build();
    // The added row is at the end, so the grid scrolls to it.
    grid_->scrollToBottom();
}

void TTableForm::InsertClick()
{
    if (!CommitPending())
        return;
    try {
        // Insert and Delete work on the editor row of the grid's current row.
        editor_.Insert(editor_.GridRow(grid_->currentRow()));
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return;
    }
    Build();
}

void TTableForm::DeleteClick()
{
    if (!CommitPending())
        return;
    try {
        editor_.Delete(editor_.GridRow(grid_->currentRow()));
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return;
    }
    Build();
}

} // namespace kestro
