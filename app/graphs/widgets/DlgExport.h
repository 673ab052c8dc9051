#pragma once
// TDlgExport ("Export to Excel"): the list of the ten result graphs with
// Select All, Unselect All, Generate Excel File and Close Window. A thin view
// over ExportSelection (the list's logic) and GenerateWorkbook (the file);
// the main window shows it modally from the hidden Graphics item.
//
// Each showing is an activation: the list is refilled from the graphs'
// captions and the Graphics menu's rules, evaluated from the project then.

#include "ExportSelection.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestro {

class TMainForm;

class TDlgExport : public QDialog {
    Q_OBJECT

public:
    explicit TDlgExport(TMainForm& form, QWidget* parent = nullptr);

    const ExportSelection& Selection() const { return selection_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void ShowSelection();
    void ListItemChanged(QListWidgetItem* item);
    void ButtonSelectAllClick();
    void ButtonUnselectAllClick();
    void ButtonGenerateClick();

    TMainForm& form_;
    ExportSelection selection_;
    QListWidget* list_;
    QPushButton* generate_;
};

} // namespace kestro
