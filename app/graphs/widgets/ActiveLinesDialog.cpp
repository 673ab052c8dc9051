/*
 * Builds the "Active Curves" dialog around its own TActiveLines copy: a list with one text row per
 * curve, buttons to activate all, deactivate all or flip the selected rows, and OK/Cancel. Every
 * change goes to the copy first, and ShowMarks then rewrites each row's text from it, so the list
 * holds no state of its own. Row i stands for curve i because the list is filled from Lines() in
 * order.
 */
#include "ActiveLinesDialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kestro {

namespace {

// The dialog cannot be resized; its contents fit 190 by 234 pixels.
constexpr QSize kClientSize(190, 234);

// With autoDefault off, pressing Enter does not press whichever button happens to have focus.
QPushButton* Button(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmActiveLines::TfrmActiveLines(const TActiveLines& lines, QWidget* parent) :
  QDialog(parent), lines_(lines), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmActiveLines"));
    setWindowTitle(QStringLiteral("Active Curves"));
    setFixedSize(kClientSize);
    list_->setObjectName(QStringLiteral("lstCurves"));
    // Shift and Ctrl clicks pick several rows for the flip button.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The marks line up under their heading in a fixed-pitch font.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    QPushButton* all = Button(this, QStringLiteral("Activate All"), "btnActivateAll");
    QPushButton* none = Button(this, QStringLiteral("Deactivate All"), "btnDeactivateAll");
    QPushButton* flip = Button(this, QStringLiteral("Activate/Deactivate Selected"), "btnFlipSelected");
    QPushButton* ok = Button(this, QStringLiteral("&OK"), "OKBtn");
    QPushButton* cancel = Button(this, QStringLiteral("&Cancel"), "CancelBtn");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(QStringLiteral("Active :"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Curve"), this), 0, 1);
    layout->addWidget(list_, 1, 0, 1, 2);
    layout->addWidget(all, 2, 0);
    layout->addWidget(none, 2, 1);
    layout->addWidget(flip, 3, 0, 1, 2);
    layout->addWidget(ok, 4, 0);
    layout->addWidget(cancel, 4, 1);

    connect(all, &QPushButton::clicked, this, [this] {
        lines_.ActivateAll();
        ShowMarks();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        lines_.DeactivateAll();
        ShowMarks();
    });
    connect(flip, &QPushButton::clicked, this, [this] {
        // Rows are passed by index, which is the curve's index in the copy.
        std::vector<int> selected;
        for (const QListWidgetItem* item : list_->selectedItems())
            selected.push_back(list_->row(item));
        lines_.Flip(selected);
        ShowMarks();
    });
    // A double click flips just the clicked row.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        lines_.Flip(list_->row(item));
        ShowMarks();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filled last; each row's text at index i matches Line(i), which ShowMarks relies on.
    list_->addItems(lines_.Lines());
}

void TfrmActiveLines::ShowMarks()
{
    // Only the texts are replaced, the items stay, so the current selection survives a flip.
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setText(lines_.Line(i));
}

} // namespace kestro
