/*
 * Every message function goes through one Present, which uses the installed presenter or, when
 * none is set, a Qt message-box presenter created on first use. SetMessagePresenter swaps the
 * single current pointer and returns the old one. MessageRecorder calls it in its constructor and
 * destructor, so it is installed for its lifetime and then puts back whatever was there; nested
 * recorders therefore must end in reverse order. The recorder keeps each text unchanged and
 * answers confirmations from its queue.
 */
#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace kestro {

namespace {

class BoxPresenter final : public MessagePresenter {
public:
    MessageAnswer Present(MessageKind kind, const QString& text) override
    {
        QString shown = text;
        // CR LF is replaced first and a lone CR after it, so "a\r\nb" gets one break; replacing CR
        // alone first would give "a\n\nb".
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        // There may be no active window; the box then has no parent.
        QWidget* parent = QApplication::activeWindow();
        const QString title = QApplication::applicationDisplayName();
        switch (kind) {
        case MessageKind::Information:
            QMessageBox::information(parent, title, shown, QMessageBox::Ok);
            return MessageAnswer::Ok;
        // A box with no icon needs its own QMessageBox object, because each static helper used
        // here comes with an icon.
        case MessageKind::Plain: {
            QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, parent);
            box.exec();
            return MessageAnswer::Ok;
        }
        case MessageKind::Warning:
            QMessageBox::warning(parent, title, shown, QMessageBox::Ok);
            return MessageAnswer::Ok;
        case MessageKind::ConfirmYesNo:
            // Any result other than Yes, including closing the box, counts as No.
            return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No)
                           == QMessageBox::Yes
                       ? MessageAnswer::Yes
                       : MessageAnswer::No;
        case MessageKind::ConfirmYesNoCancel:
            switch (QMessageBox::question(parent, title, shown,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
            case QMessageBox::Yes: return MessageAnswer::Yes;
            case QMessageBox::No: return MessageAnswer::No;
            // Any result other than Yes or No counts as Cancel.
            default: return MessageAnswer::Cancel;
            }
        }
        // Reached only for a kind outside the listed enum values.
        return MessageAnswer::Ok;
    }
};

BoxPresenter& DefaultPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}

// The installed presenter; null means the default boxes are used.
MessagePresenter* current = nullptr;

MessageAnswer Present(MessageKind kind, const QString& text)
{
    return (current ? *current : static_cast<MessagePresenter&>(DefaultPresenter())).Present(kind, text);
}

} // namespace

void ShowInformation(const QString& text) { Present(MessageKind::Information, text); }
void ShowPlainMessage(const QString& text) { Present(MessageKind::Plain, text); }
void ShowWarning(const QString& text) { Present(MessageKind::Warning, text); }
MessageAnswer ConfirmYesNo(const QString& text) { return Present(MessageKind::ConfirmYesNo, text); }
MessageAnswer ConfirmYesNoCancel(const QString& text) { return Present(MessageKind::ConfirmYesNoCancel, text); }

MessagePresenter* SetMessagePresenter(MessagePresenter* presenter)
{
    MessagePresenter* previous = current;
    current = presenter;
    return previous;
}

// previous_ is initialised from the swap itself, so the recorder is current as soon as it is
// built.
MessageRecorder::MessageRecorder() : previous_(SetMessagePresenter(this)) {}

MessageRecorder::~MessageRecorder() { SetMessagePresenter(previous_); }

MessageAnswer MessageRecorder::Present(MessageKind kind, const QString& text)
{
    // Every kind is recorded, questions included, before an answer is chosen.
    records_.push_back({kind, text});
    const bool question = kind == MessageKind::ConfirmYesNo || kind == MessageKind::ConfirmYesNoCancel;
    if (!question)
        return MessageAnswer::Ok;
    // With no queued answer the reply is the one that commits to nothing: No for Yes/No and Cancel
    // for Yes/No/Cancel.
    if (answers_.empty())
        return kind == MessageKind::ConfirmYesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    // Queued answers are used first in, first out, one per question; information and warnings use
    // none.
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const Record& r : records_)
        texts << r.text;
    return texts;
}

} // namespace kestro
