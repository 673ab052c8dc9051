// No project file can leave the program without a sound project: every
// truncation of a sample and a few hundred single-byte corruptions of it
// load with at most one message and leave a model that saves again and
// whose file loads without a message.

#include "project_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace kestro {
namespace {

using namespace kestro::project_testing;

class DamagedProjectFile : public ProjectFixture {
protected:
    void SetUp() override
    {
        original_ = ReadBytes(ExamplesFolder() + QStringLiteral("/pipe-sand-over-clay-english.ks6d"));
        ASSERT_FALSE(original_.isEmpty());
    }

    // Loads the damaged text; returns a description of what went wrong, or
    // nothing.
    std::string Check(const QByteArray& damaged)
    {
        messages_.Clear();
        const bool whole = LoadText(damaged);
        if (messages_.Texts().size() != (whole ? 0 : 1))
            return "messages: " + messages_.Texts().join(u'|').toStdString();
        if (whole == project_.MustSaveAs())
            return "a partial project would be saved over its file, or a whole one asks for a name";
        const QByteArray saved = SaveAs();
        messages_.Clear();
        if (!LoadText(saved, ProjectLayout::Current, QStringLiteral("again.ks6d")) || !messages_.Texts().isEmpty())
            return "the saved project does not load: " + messages_.Texts().join(u'|').toStdString();
        if (SaveAs(QStringLiteral("again.ks6d")) != saved)
            return "the saved project does not save back to its bytes";
        return {};
    }

    QByteArray original_;
};

TEST_F(DamagedProjectFile, EveryTruncation)
{
    for (qsizetype length = 0; length < original_.size(); ++length) {
        const std::string problem = Check(original_.left(length));
        EXPECT_EQ(problem, "") << "cut at " << length;
    }
}

TEST_F(DamagedProjectFile, SingleByteCorruptions)
{
    std::mt19937 random(20260614); // fixed seed: the same corruptions every run
    std::uniform_int_distribution<qsizetype> position(0, original_.size() - 1);
    const QByteArray replacements("0123456789.-+eE ,\t\r\n/xZ*\x01\xff", 27);
    std::uniform_int_distribution<qsizetype> pick(0, replacements.size() - 1);
    for (int i = 0; i < 300; ++i) {
        QByteArray damaged = original_;
        const qsizetype at = position(random);
        damaged[at] = replacements[pick(random)];
        const std::string problem = Check(damaged);
        EXPECT_EQ(problem, "") << "byte " << at << " set to code " << int(static_cast<unsigned char>(damaged[at]));
    }
}

} // namespace
} // namespace kestro
