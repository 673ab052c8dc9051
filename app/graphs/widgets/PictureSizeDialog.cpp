/*
 * Builds the Save Attributes dialog from a given picture size: three numeric fields for height,
 * width and pixels per inch, each with a lower bound and a ceiling far above any real size, plus
 * OK and Cancel. OK runs TryAccept, which closes the dialog only when every field holds a valid
 * entry. Size then reads the fields back into a picture size, with the pixels per inch rounded to
 * a whole number.
 */
#include "PictureSizeDialog.h"

#include "DataEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kestro {

namespace {

// No upper limit of their own: a size too large is refused when the
// picture is made, with the message the user knows.
constexpr long double kNoLimit = 1.0e9L;

// Creates one field owned by parent, with min as its floor, the shared ceiling and value as its
// starting number; integer limits it to whole numbers.
TDataEdit* Field(QWidget* parent, const char* name, long double min, long double value, bool integer)
{
    auto* field = new TDataEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->SetLoading(true);
    field->SetIntegerOnly(integer);
    field->SetMinVal(min);
    field->SetMaxVal(kNoLimit);
    field->SetNumber(value);
    field->SetLoading(false);
    return field;
}

} // namespace

TdlgFormat::TdlgFormat(const TPictureSize& size, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFormat"));
    setWindowTitle(QStringLiteral("Save Attributes"));
    height_ = Field(this, "edtHeight", kMinPictureInches, size.HeightIn, false);
    width_ = Field(this, "edtWidth", kMinPictureInches, size.WidthIn, false);
    ppi_ = Field(this, "edtPixelsPerInch", kMinPicturePpi, size.Ppi, true);

    auto* form = new QFormLayout;
    // Each label is the buddy of its field, so the access key marked by "&" in its text moves the
    // focus to that field.
    auto add = [&](const QString& text, TDataEdit* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    add(QStringLiteral("&Height"), height_);
    add(QStringLiteral("&Width"), width_);
    add(QStringLiteral("&Pixels Per Inch"), ppi_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // As the default button, OK also answers Enter, which still goes through TryAccept.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &TdlgFormat::TryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

TPictureSize TdlgFormat::Size() const
{
    // The braces list width, then height, then pixels per inch, which is not the fields' order on
    // screen; lround turns the whole-number field's long double into an int, e.g. 72.0 gives 72.
    return {width_->Number(), height_->Number(), static_cast<int>(std::lround(ppi_->Number()))};
}

void TdlgFormat::TryAccept()
{
    // Each field checks its entry (expression, range) and, when it is not
    // valid, says why and keeps the focus.
    for (TDataEdit* field : {height_, width_, ppi_})
        if (!field->EntryIsValid()) {
            field->setFocus();
            return;
        }
    accept();
}

} // namespace kestro
