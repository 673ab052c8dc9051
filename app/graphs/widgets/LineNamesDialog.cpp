/*
 * Builds the "Legend" dialog around its own TLineNames copy: a list of the curve names, a line
 * edit that shows the selected name in its curve's colour, and OK/Cancel. Selecting a row copies
 * its name into the edit; finishing the edit writes the text back through Rename, which may
 * refuse, and then updates that row. OK first takes any pending edit before accepting, so a name
 * typed without pressing Enter is not lost.
 */
#include "LineNamesDialog.h"

#include "MessageLayer.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestro {

namespace {

constexpr QSize kSmallestClient(195, 167);

} // namespace

TfrmLineNames::TfrmLineNames(const TLineNames& names, QWidget* parent) :
  QDialog(parent), names_(names), list_(new QListWidget(this)), edit_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmLineNames"));
    setWindowTitle(QStringLiteral("Legend"));
    setMinimumSize(kSmallestClient);
    list_->setObjectName(QStringLiteral("lstLines"));
    edit_->setObjectName(QStringLiteral("edtName"));
    list_->addItems(names_.Names());

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // With neither default nor autoDefault set on the buttons, Enter in the name field only
    // finishes the edit and renames the line instead of closing the dialog.
    ok->setDefault(false);
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select line to modify:"), this));
    layout->addWidget(list_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Type new legend below:"), this));
    layout->addWidget(edit_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Selecting by click, double click or typing in the list shows the name.
    connect(list_, &QListWidget::currentRowChanged, this, &TfrmLineNames::ShowSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TfrmLineNames::ShowSelected);
    // Enter in the field, or leaving it, renames the selected line.
    connect(edit_, &QLineEdit::editingFinished, this, &TfrmLineNames::TakeEdit);
    connect(ok, &QPushButton::clicked, this, [this] {
        TakeEdit();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Selecting the first row emits currentRowChanged, which fills the edit through ShowSelected.
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void TfrmLineNames::ShowSelected()
{
    // With no current row this is -1; the text colour then falls back to that of curve 0.
    const int row = list_->currentRow();
    edit_->setText(names_.Name(row));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(TLineNames::Colour(std::max(row, 0))));
    edit_->setPalette(palette);
}

void TfrmLineNames::TakeEdit()
{
    const int row = list_->currentRow();
    // Leaving the field without a change, or with no row selected, never calls Rename.
    if (row < 0 || edit_->text() == names_.Name(row))
        return;
    // A refused name is replaced by the stored one, and the user is told that a line must have a
    // name.
    if (!names_.Rename(row, edit_->text())) {
        edit_->setText(names_.Name(row));
        ShowInformation(kLineMustHaveName);
        return;
    }
    // The row shows the name as stored in the copy, not the raw text in the field.
    list_->item(row)->setText(names_.Name(row));
}

} // namespace kestro
