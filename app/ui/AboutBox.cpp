/*
 * Builds the about box: the program icon beside a column of name, purpose, methods and Qt version,
 * with an OK button below. Every widget and layout is parented to the dialog, which owns and
 * deletes them.
 */
#include "AboutBox.h"

#include "ProjectNames.h"
#include "ToolBarIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestro {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About KESTRO"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("AboutIcon"));
    // The icon is drawn at 64 by 64 pixels.
    icon->setPixmap(ProgramIcon().pixmap(64, 64));

    // The title is HTML-escaped because the bold markup makes the label render rich text.
    auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(ProgramTitle().toHtmlEscaped()), this);
    name->setObjectName(QStringLiteral("ProgramName"));
    auto* purpose = new QLabel(QStringLiteral("Axial capacity, load transfer and load-settlement of a single "
                                              "driven pile in layered soil."),
                               this);
    purpose->setWordWrap(true);
    auto* methods =
        new QLabel(QStringLiteral("Methods: FHWA, USACE, Revised Lambda, API RP 2A, user-specified "
                                  "load transfer, and the cone-based NGI, ICP/MTD, Fugro and UWA."),
                   this);
    methods->setWordWrap(true);
    // QT_VERSION_STR is the Qt version the program was compiled against, not the one loaded at run
    // time.
    auto* toolkit = new QLabel(QStringLiteral("Built with Qt %1.").arg(QLatin1String(QT_VERSION_STR)), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Only an accepted signal exists for the lone OK button; it closes the dialog with accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(purpose);
    text->addWidget(methods);
    text->addWidget(toolkit);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    // Stretch 1 gives the text column the extra width, while the icon keeps its size and stays at
    // the top.
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

} // namespace kestro
