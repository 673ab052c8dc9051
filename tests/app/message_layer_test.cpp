// The message layer without a screen: what a recorder keeps and answers,
// recorders inside one another, and a message with nobody to show it.

#include "MessageLayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestro {
namespace {

// Each case pairs a call that shows one kind of message with the answers expected without and with
// a queued Yes; the three kinds that only show a message return Ok from the lambda itself, so both
// of their answers are Ok.
struct AnswerCase {
    const char* name;
    std::function<MessageAnswer()> show;
    MessageAnswer cautious; // with nothing queued
    MessageAnswer queuedYes; // with Yes queued
};

// Lets a failing parameter be reported by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.name; }

class RecorderAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(RecorderAnswers, CautiousUnlessQueued)
{
    const AnswerCase& c = GetParam();
    MessageRecorder messages;
    // With nothing queued, the recorder answers cautiously: No for a yes/no question, Cancel for
    // yes/no/cancel.
    EXPECT_EQ(c.show(), c.cautious);
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(c.show(), c.queuedYes);
    // Both calls are recorded with their text, whether their answer came from the queue or not.
    EXPECT_EQ(messages.Texts(), (QStringList{"text", "text"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecorderAnswers, testing::Values(
    AnswerCase{"Information",  [] { ShowInformation("text"); return MessageAnswer::Ok; },  MessageAnswer::Ok,     MessageAnswer::Ok},
    AnswerCase{"Plain",        [] { ShowPlainMessage("text"); return MessageAnswer::Ok; }, MessageAnswer::Ok,     MessageAnswer::Ok},
    AnswerCase{"Warning",      [] { ShowWarning("text"); return MessageAnswer::Ok; },      MessageAnswer::Ok,     MessageAnswer::Ok},
    AnswerCase{"YesNo",        [] { return ConfirmYesNo("text"); },                        MessageAnswer::No,     MessageAnswer::Yes},
    AnswerCase{"YesNoCancel",  [] { return ConfirmYesNoCancel("text"); },                  MessageAnswer::Cancel, MessageAnswer::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// The information message leaves the queued No in place, so the confirmation after it still
// receives that No.
TEST(MessageRecorder, MessagesDoNotTakeQueuedAnswers)
{
    MessageRecorder messages;
    messages.QueueAnswer(MessageAnswer::No);
    ShowInformation("first");
    EXPECT_EQ(ConfirmYesNoCancel("second"), MessageAnswer::No);
    ASSERT_EQ(messages.Records().size(), 2u);
    EXPECT_EQ(messages.Records()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.Records()[1].kind, MessageKind::ConfirmYesNoCancel);
    EXPECT_EQ(messages.Records()[1].text.toStdString(), "second");
}

// While the inner recorder exists it takes the messages, and the outer one never sees "inner";
// once it ends, messages reach the outer recorder again.
TEST(MessageRecorder, TheInnerRecorderHearsUntilItEnds)
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        ShowWarning("inner");
        EXPECT_EQ(inner.Texts(), QStringList{"inner"});
    }
    ShowWarning("outer");
    EXPECT_EQ(outer.Texts(), QStringList{"outer"});
}

TEST(MessageLayer, WithNobodyToShowItAMessageTakesTheCautiousAnswer)
{
    // Setting no presenter returns the one set before, which must also be none here; the
    // confirmations then fall back to their cautious answers.
    ASSERT_EQ(SetMessagePresenter(nullptr), nullptr);
    EXPECT_EQ(ConfirmYesNoCancel("Save the project?"), MessageAnswer::Cancel);
    EXPECT_EQ(ConfirmYesNo("Replace?"), MessageAnswer::No);
}

} // namespace
} // namespace kestro
