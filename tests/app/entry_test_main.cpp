// The main of the Core-tier tests. Every test starts from the state of a
// fresh program (no tables, the identifier counter at 0, the five column
// types) and must leave no grid table behind: a table that outlives its test
// would change the identifiers and positions the next test sees.

#include "ColumnStream.h"
#include "Table.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <clocale>

namespace {

class FreshEntryState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        kestro::TableRegistry().Reset();
        kestro::ColumnTypeRegistry().Reset();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_TRUE(kestro::TableRegistry().Tables().empty()) << "a grid table outlived the test";
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEntryState);
    return RUN_ALL_TESTS();
}
