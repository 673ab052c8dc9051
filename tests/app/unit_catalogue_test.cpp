// The unit catalogue: its contents and the rules of adding, deleting and
// re-basing units.

#include "EntryErrors.h"
#include "UnitCatalogue.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// Linear search by symbol within one category. It returns a pointer into the category or nullptr,
// and the callers check for nullptr before using it.
const TUnit* Find(const TCategory& c, const char* symbol)
{
    for (int i = 0; i < c.Count(); ++i)
        if (c.Unit(i).Symbol == QLatin1String(symbol))
            return &c.Unit(i);
    return nullptr;
}

// One expected catalogue entry: the category index, the unit symbol and its factor, where the base
// unit of a category has factor 1.
struct Entry {
    int category;
    const char* symbol;
    long double factor;
};

// Prints the symbol, so a failing parameter names its unit.
std::ostream& operator<<(std::ostream& os, const Entry& e) { return os << e.symbol; }

class CatalogueHolds : public testing::TestWithParam<Entry> {};

TEST_P(CatalogueHolds, Unit)
{
    const Entry& e = GetParam();
    const TUnit* u = Find(UnitCatalogue().Category(e.category), e.symbol);
    ASSERT_NE(u, nullptr) << e.symbol;
    // The tolerance is relative, 1e-12 times the expected factor; for hr that is 3600e-12 =
    // 3.6e-9.
    EXPECT_NEAR(static_cast<double>(u->Factor), static_cast<double>(e.factor), 1e-12 * static_cast<double>(e.factor));
}

INSTANTIATE_TEST_SUITE_P(Units, CatalogueHolds, testing::Values(
    Entry{0, "m",   1},
    Entry{0, "ft",  0.3048L},
    Entry{0, "au",  1.4959789E11L},
    Entry{1, "s",   1},
    Entry{1, "hr",  3600},
    Entry{1, "eon", 3.15576E16L},
    Entry{2, "N",   1},
    Entry{2, "kip", 4448.26725937L},
    Entry{3, "R",   1},
    Entry{4, "deg", 1},
    Entry{4, "rad", 57.2957795131L},
    Entry{4, "sec", 1.0L / 3600},
    Entry{5, "B",   1},
    Entry{5, "b",   0.125L},
    Entry{5, "TB",  1099511627776.0L}));

TEST(UnitCatalogue, CategoriesAndPlaceholdersGone)
{
    const TCategories& all = UnitCatalogue();
    ASSERT_EQ(all.Count(), 6);
    const char* names[] = {"Length", "Time", "Force", "Temperature", "Angle", "Computer Bits"};
    // Unit counts per category in catalogue order; the placeholder units must not be among them.
    const int counts[] = {12, 13, 11, 4, 7, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all.Category(i).Name.toStdString(), names[i]);
        EXPECT_EQ(all.Category(i).Count(), counts[i]) << names[i];
    }
    // "PH s" is a placeholder symbol that must not survive into the built catalogue.
    EXPECT_EQ(Find(all.Category(1), "PH s"), nullptr);
    EXPECT_EQ(all.Category(1).Unit(all.Category(1).BaseUnit()).Symbol.toStdString(), "s");
    EXPECT_EQ(all.Category(4).Unit(all.Category(4).BaseUnit()).Symbol.toStdString(), "deg");
}

TEST(UnitCatalogue, Errors)
{
    // A fresh TCategories, separate from the shared UnitCatalogue, so the failed additions leave
    // that catalogue unchanged.
    TCategories all;
    TCategory& c = all.AddCategory("Length");
    c.AddUnit("m", "meters", 1);
    try {
        c.AddUnit("m", "again", 2);
        FAIL();
    } catch (const eNameError& e) {
        EXPECT_EQ(e.message().toStdString(), "m already exists. A unit's symbol must be unique.");
    }
    try {
        all.AddCategory("Length");
        FAIL();
    } catch (const eNameError& e) {
        EXPECT_EQ(e.message().toStdString(), "Length already exists.");
    }
    try {
        // An index outside the categories throws eNameError rather than returning a bad reference.
        // The message quotes the index that was asked for.
        all.Category(3);
        FAIL();
    } catch (const eNameError& e) {
        EXPECT_EQ(e.message().toStdString(), "3 Out of Range 0-1");
    }
}

TEST(UnitCatalogue, BaseUnitAndDeletion)
{
    TCategory c("Length");
    c.AddUnit("mm", "millimeters", 0.001L);
    c.AddUnit("m", "meters", 1);
    c.AddUnit("km", "kilometers", 1000);
    EXPECT_EQ(c.BaseUnit(), 0); // the first unit added
    // After SetBaseUnit(1), m has factor 1 and km has factor 1000.
    c.SetBaseUnit(1);
    EXPECT_EQ(c.Unit(1).Factor, 1.0L);
    EXPECT_EQ(c.Unit(2).Factor, 1000.0L);
    // Deleting mm at index 0 moves m from index 1 to 0, and the base index follows it.
    c.DeleteUnit(0);               // indices above move down
    EXPECT_EQ(c.BaseUnit(), 0);
    EXPECT_EQ(c.Unit(c.BaseUnit()).Symbol.toStdString(), "m");
    c.DeleteUnit(0);               // deleting the base leaves none
    EXPECT_EQ(c.BaseUnit(), -1);
    // Deleting the base leaves km's factor at 1000; it is not re-based.
    EXPECT_EQ(c.Unit(0).Factor, 1000.0L);
}

} // namespace
} // namespace kestro
