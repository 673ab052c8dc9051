// Unit codes: the factor between English and SI values of a grid column,
// the units in words, and the units shown in the labels of entry fields.

#include "FieldUnits.h"
#include "GridUnits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestro {
namespace {

constexpr UnitSystem En = UnitSystem::English;
constexpr UnitSystem SI = UnitSystem::SI;
// Short aliases keep the case tables on one line each.
constexpr UnitSystem Dim = UnitSystem::Dimensions;

// Prints the system's code, so failing cases show a readable name.
std::ostream& operator<<(std::ostream& os, UnitSystem system) { return os << UnitSystemCode(system); }

// Converting a value from one system to the other multiplies it by factor. For example, SI kN/m^2
// times about 20.885 gives lbs/ft^2.
struct FactorCase {
    UnitSystem from;
    UnitSystem to;
    const char* units;
    long double factor;
};

std::ostream& operator<<(std::ostream& os, const FactorCase& c)
{
    return os << c.from << "->" << c.to << " \"" << c.units << '"';
}

class UnitFactorIs : public testing::TestWithParam<FactorCase> {};

// Factors from the unit table, compared to a relative 1e-15.
TEST_P(UnitFactorIs, Value)
{
    const FactorCase& c = GetParam();
    const long double got = UnitFactor(c.from, c.to, QString::fromLatin1(c.units));
    // Relative tolerance of 1e-15: an expected value near 20.885 allows about 2.1e-14.
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(c.factor), 1e-15 * static_cast<double>(c.factor));
}

constexpr long double kFt = 3.280839895L;

// In each code the digit after F or L picks the factor, and ^n raises that factor to the nth
// power. For example, F/L2^3 divides 224.8089237 by kFt cubed, and L^2 squares the inch factor. An
// empty code, Dimensions on either side, or the same system on both sides gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, UnitFactorIs, testing::Values(
    FactorCase{SI,  En,  "F/L2^2",   224.8089237L / (kFt * kFt)},          // kN/m^2 to lbs/ft^2, about 20.885
    FactorCase{En,  SI,  "F/L2^2",   (kFt * kFt) / 224.8089237L},
    FactorCase{SI,  En,  "F/L2^3",   224.8089237L / (kFt * kFt * kFt)},    // about 6.366
    FactorCase{SI,  En,  "L2",       kFt},
    FactorCase{SI,  En,  "L^2",      39.37007874L * 39.37007874L},          // m^2 to in^2
    FactorCase{SI,  En,  "F1/L2",    0.2248089237L / kFt},
    FactorCase{SI,  En,  "F2^2",     0.1124044745L * 0.1124044745L},
    FactorCase{SI,  En,  "F1-L1",    0.2248089237L * 0.03937007874L},       // separator after the force term
    FactorCase{SI,  En,  "",         1},
    FactorCase{Dim, En,  "F/L2^2",   1},                                    // Dimensions never converts
    FactorCase{En,  Dim, "F/L2^2",   1},
    FactorCase{En,  En,  "F/L2^2",   1}));

TEST(UnitFactor, ThereAndBackIsOne)
{
    // The two directions must be exact inverses, within 1e-15 absolute. F4/L1 and F6 are checked
    // here even though the table above does not list them.
    for (const char* units : {"F/L2^2", "F/L2^3", "L2", "L^2", "F4/L1", "F6"}) {
        const QString u = QString::fromLatin1(units);
        EXPECT_NEAR(static_cast<double>(UnitFactor(En, SI, u) * UnitFactor(SI, En, u)), 1.0, 1e-15) << units;
    }
}

struct CaptionCase {
    const char* units;
    UnitSystem system;
    const char* caption;
};

std::ostream& operator<<(std::ostream& os, const CaptionCase& c) { return os << '"' << c.units << "\" in " << c.system; }

class UnitsCaptionIs : public testing::TestWithParam<CaptionCase> {};

TEST_P(UnitsCaptionIs, Text)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(UnitsCaption(QString::fromLatin1(c.units), c.system).toStdString(), c.caption);
}

// In Dimensions the unit is spelled with letters: F4 becomes M, F5 becomes T, and F/L2^2 becomes
// F/L^2. An empty code gives an empty caption.
INSTANTIATE_TEST_SUITE_P(Cases, UnitsCaptionIs, testing::Values(
    CaptionCase{"F/L2^2", En,  "lbs/ft^2"},
    CaptionCase{"F/L2^2", SI,  "kN/m^2"},
    CaptionCase{"F/L2^2", Dim, "F/L^2"},
    CaptionCase{"F1/L2",  En,  "kips/ft"},
    CaptionCase{"F4",     SI,  "Mg"},
    CaptionCase{"F4",     En,  "lb-sec2/in"},
    CaptionCase{"F4",     Dim, "M"},
    CaptionCase{"F5",     Dim, "T"},
    CaptionCase{"L1",     SI,  "mm"},
    CaptionCase{"L3",     En,  "rad"},
    CaptionCase{"",       En,  ""}));

// The same code expands differently for the two field kinds. In English, F/L2^3 becomes lbs/ft^3
// in an edit field but lbs/in2^3 in a combo, where the digit stays after the unit.
struct FieldCase {
    const char* units;
    UnitSystem system;
    const char* edit;  // TDataEdit's expansion
    const char* combo; // TDataCombo's expansion
};

std::ostream& operator<<(std::ostream& os, const FieldCase& c) { return os << '"' << c.units << "\" in " << c.system; }

class FieldUnitsAre : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldUnitsAre, Expanded)
{
    const FieldCase& c = GetParam();
    // The L² literal holds UTF-8 bytes, so fromUtf8 is needed to turn them into the single
    // superscript character.
    const QString units = QString::fromUtf8(c.units);
    EXPECT_EQ(ExpandEditUnits(units, c.system).toStdString(), c.edit);
    EXPECT_EQ(ExpandComboUnits(units, c.system).toStdString(), c.combo);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldUnitsAre, testing::Values(
    FieldCase{"F/L2^3",  En,  "lbs/ft^3",  "lbs/in2^3"},
    FieldCase{"F/L2^3",  SI,  "kN/m^3",    "kN/m2^3"},
    FieldCase{"F/L2^2",  En,  "lbs/ft^2",  "lbs/in2^2"},
    FieldCase{"F1/L2",   En,  "kips/ft",   "lbs1/in2"},
    FieldCase{"F1/L2",   SI,  "kN/m",      "kN1/m2"},
    FieldCase{"F1 F",    En,  "kips F",    "lbs1 lbs"},   // only the first force code found is replaced
    FieldCase{"L1",      En,  "in",        "in1"},
    FieldCase{"L1",      SI,  "mm",        "m1"},
    FieldCase{"L\u00b2", En,  "in\u00b2",  "in\u00b2"},
    FieldCase{"L\u00b2", SI,  "m\u00b2",   "m\u00b2"},
    FieldCase{"degrees", SI,  "degrees",   "degrees"},
    FieldCase{"F/L2^3",  Dim, "F/L2^3",    "F/L2^3"}));

TEST(FieldUnits, LabelCaption)
{
    // The expanded units go in parentheses after the caption; with empty units the caption stays
    // as it is.
    EXPECT_EQ(LabelCaption("1. Effective Unit Weight", "F/L2^3", "lbs/ft^3").toStdString(),
              "1. Effective Unit Weight (lbs/ft^3)");
    EXPECT_EQ(LabelCaption("Angle", "", "").toStdString(), "Angle");
}

} // namespace
} // namespace kestro
