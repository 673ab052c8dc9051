/*
 * Runs the "Export to Excel" dialog: a checkable list of graphs and four buttons, tied to the main
 * form whose project supplies the graphs, their data and the data file name. ExportSelection holds
 * all the state; each handler changes it and then ShowSelection rewrites the list and the Generate
 * button from it. FormActivate refreshes the selection from the project at construction and again
 * at every showing, so a dialog kept between showings reflects the project as it stands then.
 */
#include "DlgExport.h"

#include "ExportCommand.h"
#include "GraphicsRules.h"
#include "MainForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestro {

namespace {

// Labels wrap, so the long explanatory sentences fit the dialog's width.
QLabel* Text(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Only a reference to the form is kept, so the form has to outlive the dialog, whose handlers read
// its project.
TDlgExport::TDlgExport(TMainForm& form, QWidget* parent) : QDialog(parent), form_(form)
{
    setObjectName(QStringLiteral("DlgExport"));
    setWindowTitle(QStringLiteral("Export to Excel"));

    auto* layout = new QVBoxLayout(this);
    // No spreadsheet program is driven: the workbook is a file, opened afterwards.
    layout->addWidget(
        Text(this, "LabelWrite", QStringLiteral("The workbook is written to the file you choose. ")));
    layout->addWidget(Text(this, "LabelWait",
                           QStringLiteral("Please wait until all the data has been exported to Excel.")));
    layout->addWidget(
        Text(this, "LabelOpen",
             QStringLiteral("It then opens with the desktop's default program for Excel files.")));
    layout->addWidget(Text(this, "LabelPlots", QStringLiteral("Available Plots")));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListPlots"));
    layout->addWidget(list_);

    auto* buttons = new QHBoxLayout;
    QPushButton* selectAll = Button(this, "ButtonSelectAll", QStringLiteral("Select All"));
    QPushButton* unselectAll = Button(this, "ButtonUnselectAll", QStringLiteral("Unselect All"));
    generate_ = Button(this, "ButtonGenerate", QStringLiteral("Generate Excel File"));
    QPushButton* close = Button(this, "ButtonClose", QStringLiteral("Close Window"));
    for (QPushButton* button : {selectAll, unselectAll, generate_, close})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemChanged, this, &TDlgExport::ListItemChanged);
    connect(selectAll, &QPushButton::clicked, this, &TDlgExport::ButtonSelectAllClick);
    connect(unselectAll, &QPushButton::clicked, this, &TDlgExport::ButtonUnselectAllClick);
    connect(generate_, &QPushButton::clicked, this, &TDlgExport::ButtonGenerateClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Filled once here too, so the list and button are set before the first show.
    FormActivate();
}

// Refreshes before the base class shows the dialog, so the user never sees last time's list.
void TDlgExport::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TDlgExport::FormActivate()
{
    // Which entries may be ticked follows the Graphics menu's rules, given whether graphs are
    // available and the project's data.
    selection_.Activate(ExportableGraphs(form_.Project().Graphs()),
                        GraphicsItemsEnabled(form_.GraphsAvailable(), form_.Project().Data()));
    ShowSelection();
}

void TDlgExport::ShowSelection()
{
    // Setting check states below emits itemChanged, which would call ListItemChanged and
    // ShowSelection again; blocking the list's signals stops that loop and keeps these updates
    // from being read as user ticks.
    const QSignalBlocker quiet(list_);
    const auto& entries = selection_.Entries();
    // Rows are rebuilt only when the count differs; otherwise the existing items are reused and
    // just rewritten.
    if (list_->count() != static_cast<int>(entries.size())) {
        list_->clear();
        for (std::size_t i = 0; i < entries.size(); ++i)
            list_->addItem(QString());
    }
    for (int i = 0; i < list_->count(); ++i) {
        const ExportSelection::Entry& entry = entries[static_cast<std::size_t>(i)];
        QListWidgetItem* item = list_->item(i);
        item->setText(entry.caption);
        // A disabled entry gets no flags at all, so it can be neither ticked nor selected.
        item->setFlags(entry.enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Generate stays greyed out whenever the selection says nothing can be generated.
    generate_->setEnabled(selection_.CanGenerate());
}

void TDlgExport::ListItemChanged(QListWidgetItem* item)
{
    // The row number is the entry index, since rows are created in the order of Entries().
    selection_.SetTicked(list_->row(item), item->checkState() == Qt::Checked);
    ShowSelection();
}

void TDlgExport::ButtonSelectAllClick()
{
    selection_.SelectAll();
    ShowSelection();
}

void TDlgExport::ButtonUnselectAllClick()
{
    selection_.UnselectAll();
    ShowSelection();
}

void TDlgExport::ButtonGenerateClick()
{
    // Writes the workbook from the ticked graphs; the dialog stays open afterwards.
    GenerateWorkbook(selection_.TickedGraphs(), form_.Project().Data().DataFileName);
}

} // namespace kestro
