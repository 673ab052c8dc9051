/*
 * Builds the "Graph Caption" dialog: a line edit seeded with the current caption, a group of two
 * radio buttons for the caption's place, and OK/Cancel wired to accept and reject. Caption() and
 * OnTop() read the widgets directly, so they return whatever the user has entered; the caller
 * decides from the dialog's result whether to use them.
 */
#include "GraphCaptionDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestro {

TfrmGraphCaption::TfrmGraphCaption(const QString& caption, bool onTop, QWidget* parent) :
  QDialog(parent), edit_(new QLineEdit(caption, this))
{
    setObjectName(QStringLiteral("frmGraphCaption"));
    setWindowTitle(QStringLiteral("Graph Caption"));
    edit_->setObjectName(QStringLiteral("edtCaption"));
    edit_->setMinimumWidth(280);

    auto* place = new QGroupBox(QStringLiteral("Caption Location"), this);
    place->setObjectName(QStringLiteral("grpLocation"));
    top_ = new QRadioButton(QStringLiteral("Top"), place);
    top_->setObjectName(QStringLiteral("rbTop"));
    bottom_ = new QRadioButton(QStringLiteral("Bottom"), place);
    bottom_->setObjectName(QStringLiteral("rbBottom"));
    (onTop ? top_ : bottom_)->setChecked(true);
    auto* placeLayout = new QHBoxLayout(place);
    placeLayout->addWidget(top_);
    placeLayout->addWidget(bottom_);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // OK is the default button, so Enter in the caption field accepts the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption"), this));
    layout->addWidget(edit_);
    layout->addWidget(place);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

// The text as typed, with no trimming; an empty caption is returned as empty.
QString TfrmGraphCaption::Caption() const { return edit_->text(); }

bool TfrmGraphCaption::OnTop() const { return top_->isChecked(); }

} // namespace kestro
