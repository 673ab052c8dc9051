/*
 * Shows a message in a Qt message box of the matching kind and turns the clicked button into a
 * MessageAnswer; the parent is the active window, which may be null.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace kestro {

MessageAnswer TMessageBoxes::Present(MessageKind kind, const QString& text)
{
    QString shown = text;
    // "\r\n" is replaced before any lone "\r", so a CR-LF pair gives one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QWidget* parent = QApplication::activeWindow();
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(parent, title, shown, QMessageBox::Ok);
        return MessageAnswer::Ok;
    case MessageKind::Plain: {
        QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, parent);
        box.exec();
        return MessageAnswer::Ok;
    }
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, shown, QMessageBox::Ok);
        return MessageAnswer::Ok;
    case MessageKind::ConfirmYesNo:
        return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No) ==
                QMessageBox::Yes
            ? MessageAnswer::Yes
            : MessageAnswer::No;
    case MessageKind::ConfirmYesNoCancel:
        switch (QMessageBox::question(parent, title, shown,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        // Any result other than Yes or No, such as closing the box with Escape, counts as Cancel.
        default:
            return MessageAnswer::Cancel;
        }
    }
    // Reached only for a kind outside the listed enumerators.
    return MessageAnswer::Ok;
}

} // namespace kestro
