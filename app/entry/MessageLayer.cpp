/*
 * Routes every message function through Present to the presenter held in one file-level pointer,
 * which SetMessagePresenter or a MessagePresenterScope sets. With no presenter, the text is logged
 * and the cautious answer is returned. The recorder keeps each message and hands queued answers
 * only to confirmations.
 */
#include "MessageLayer.h"

#include <QtGlobal>

namespace kestro {

namespace {

// Each scope saves this pointer and restores it when it ends, so scopes that end out of order
// would leave a stale presenter current.
MessagePresenter* current = nullptr;

MessageAnswer Present(MessageKind kind, const QString& text)
{
    if (current)
        return current->Present(kind, text);
    qWarning("Message with nobody to show it: %s", qUtf8Printable(text));
    return CautiousAnswer(kind);
}

} // namespace

MessageAnswer CautiousAnswer(MessageKind kind)
{
    switch (kind) {
    case MessageKind::ConfirmYesNo:
        return MessageAnswer::No;
    case MessageKind::ConfirmYesNoCancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

void ShowInformation(const QString& text) { Present(MessageKind::Information, text); }
void ShowPlainMessage(const QString& text) { Present(MessageKind::Plain, text); }
void ShowWarning(const QString& text) { Present(MessageKind::Warning, text); }
MessageAnswer ConfirmYesNo(const QString& text) { return Present(MessageKind::ConfirmYesNo, text); }
MessageAnswer ConfirmYesNoCancel(const QString& text)
{
    return Present(MessageKind::ConfirmYesNoCancel, text);
}

MessagePresenter* SetMessagePresenter(MessagePresenter* presenter)
{
    MessagePresenter* previous = current;
    current = presenter;
    return previous;
}

MessagePresenterScope::MessagePresenterScope(MessagePresenter& presenter) :
  previous_(SetMessagePresenter(&presenter))
{
}

MessagePresenterScope::~MessagePresenterScope() { SetMessagePresenter(previous_); }

MessageAnswer MessageRecorder::Present(MessageKind kind, const QString& text)
{
    records_.push_back({kind, text});
    const MessageAnswer cautious = CautiousAnswer(kind);
    // Information, plain and warning messages always answer OK and never use up a queued answer.
    // For example, queue Yes, show a warning, then call ConfirmYesNo: it returns Yes. A
    // confirmation with an empty queue gets No or Cancel.
    if (cautious == MessageAnswer::Ok || answers_.empty())
        return cautious;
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
