#pragma once
// The program's messages to the user. Every message box of the program goes
// through these functions, so that tests can record the exact text (and give
// the answer of a confirmation) instead of opening a box.
//
// Texts may hold "\r" as a line break; boxes show it as a new line, records
// keep the text exactly.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace kestro {

enum class MessageKind {
    Information,       // information box with one OK button
    Plain,             // plain message box (OK)
    Warning,           // warning box (OK)
    ConfirmYesNo,      // question with Yes and No
    ConfirmYesNoCancel // question with Yes, No and Cancel
};

enum class MessageAnswer { Ok, Yes, No, Cancel };

// Shows a message and returns the user's answer.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer Present(MessageKind kind, const QString& text) = 0;
};

void ShowInformation(const QString& text);
void ShowPlainMessage(const QString& text);
void ShowWarning(const QString& text);
MessageAnswer ConfirmYesNo(const QString& text);
MessageAnswer ConfirmYesNoCancel(const QString& text);

// Replaces the presenter (the default opens Qt message boxes over the active
// window); returns the previous one. Passing nullptr restores the default.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);

// Records every message while it lives instead of showing it; confirmations
// take the queued answers in order (Yes/No questions default to No, Yes/No/
// Cancel questions to Cancel when nothing is queued).
class MessageRecorder final : public MessagePresenter {
public:
    struct Record {
        MessageKind kind;
        QString text;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageAnswer Present(MessageKind kind, const QString& text) override;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<Record>& Records() const { return records_; }
    QStringList Texts() const;
    void Clear() { records_.clear(); }

private:
    MessagePresenter* previous_;
    std::vector<Record> records_;
    std::deque<MessageAnswer> answers_;
};

} // namespace kestro
