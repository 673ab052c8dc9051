#pragma once
// The program's messages to the user. Every message of the program goes
// through these functions to the current presenter: the program installs
// one that opens message boxes (TMessageBoxes, in the window layer), tests
// install a MessageRecorder to read the exact text and to give the answer of
// a confirmation. Nothing here needs a screen, so the models below the
// window layer report through it too.
//
// Texts may hold "\r" as a line break; boxes show it as a new line, records
// keep the text exactly.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace kestro {

enum class MessageKind {
    Information, // information box with one OK button
    Plain, // plain message box (OK)
    Warning, // warning box (OK)
    ConfirmYesNo, // question with Yes and No
    ConfirmYesNoCancel // question with Yes, No and Cancel
};

enum class MessageAnswer { Ok, Yes, No, Cancel };

// The answer that loses nothing when nobody answers: OK for a message, No for
// a Yes/No question, Cancel for a Yes/No/Cancel question.
MessageAnswer CautiousAnswer(MessageKind kind);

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

// Replaces the current presenter; returns the previous one. With no presenter
// (nullptr) a message is written to the log and takes the cautious answer,
// so that a message nobody expected never waits for a click.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);

// Makes a presenter the current one for the scope's lifetime; the previous
// one is current again afterwards. Scopes end in the reverse order of their
// start.
class MessagePresenterScope {
public:
    explicit MessagePresenterScope(MessagePresenter& presenter);
    ~MessagePresenterScope();
    MessagePresenterScope(const MessagePresenterScope&) = delete;
    MessagePresenterScope& operator=(const MessagePresenterScope&) = delete;

private:
    MessagePresenter* previous_;
};

// Records every message while it lives instead of showing it; confirmations
// take the queued answers in order (the cautious answer when nothing is
// queued).
class MessageRecorder final : public MessagePresenter {
public:
    struct Record {
        MessageKind kind;
        QString text;
    };

    MessageRecorder() = default;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageAnswer Present(MessageKind kind, const QString& text) override;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<Record>& Records() const { return records_; }
    QStringList Texts() const;
    void Clear() { records_.clear(); }

private:
    std::vector<Record> records_;
    std::deque<MessageAnswer> answers_;
    MessagePresenterScope scope_ {*this}; // last: current only once the recorder is complete
};

} // namespace kestro
