#pragma once
// TTableForm: the editing window of a grid table. The grid shows the visible
// columns under their headings, with drop-down lists over enumerated cells
// and buttons over sub-table cells; Add/Insert/Delete work in row groups.
// A typed cell is committed when it is left; an entry the table refuses is
// reported and the cell keeps the focus and the text as typed.

#include "ChildForm.h"
#include "Table.h"
#include "TableEditor.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTableWidget;

namespace kestro {

class TCellDelegate;

class TTableForm : public QDialog, public TTableWindow, public TChildForm {
    Q_OBJECT

public:
    // area: the multiple-document area the window opens in (nullptr: a
    // top-level window), unless the table names a form parent.
    explicit TTableForm(TGridTable& table, QMdiArea* area = nullptr);
    ~TTableForm() override;

    // TTableWindow
    void ShowWindow(bool modal) override;
    bool IsModal() const override { return modal_; }
    void Retitle() override;
    void RefreshCells() override;
    void CloseWindow() override;

    // Commits an open cell editor, as before the window closes or loses
    // activation; false (with the message shown) when the table refuses it.
    bool CommitPending();

    // TChildForm: leaving the window commits its open cell; a refused entry
    // (also one the grid is already taking the user back to) keeps the
    // window in front.
    bool ChildLeaving(Leaving how) override;
    void CloseWithoutStoring() override { CloseWindow(); }

    const TTableEditor& Editor() const { return editor_; }

    // Makes editing windows for every table (the table registry's window
    // factory): child windows of the given multiple-document area, top-level
    // windows without one.
    static void Install(QMdiArea* area);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TCellDelegate;
    void Detach(); // the table forgets this window; from then on it is not touched
    void Build();
    void UpdateTexts();
    void UpdateButtons();
    void PlaceControls();
    void FitSize();
    // The delegate's entry points: commit the text typed into a cell.
    bool CommitCell(int row, int column, const QString& text);
    void ReturnToCell(int row, int column, const QString& text);
    void MoveOnEnter(int row, int column);
    void AddClick();
    void InsertClick();
    void DeleteClick();

    TGridTable& table_;
    TTableEditor editor_;
    QTableWidget* grid_;
    QPushButton* btnAdd_;
    QPushButton* btnIns_;
    QPushButton* btnDel_;
    QLabel* lblComments_;
    QLabel* imgHelp_;
    TCellDelegate* delegate_;
    bool modal_ = false;
    bool placed_ = false;
    bool closingByTable_ = false;
    bool committing_ = false;
    bool detached_ = false;
    bool returning_ = false; // a refused cell is being opened again
    QPointer<QMdiArea> area_;
};

} // namespace kestro
