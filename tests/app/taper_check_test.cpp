// The taper check before a run: only FHWA runs of tapered pile types with a
// positive taper are judged, and a taper that closes the tip over the total
// length is refused with the largest angle that fits.

#include "MessageLayer.h"
#include "TaperCheck.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kestro {
namespace {

struct TaperCase {
    const char* name;
    bool fhwa;
    int pileType;
    UnitSystem units;
    long double outerDiameter; // in or mm
    long double totalLength; // ft or m
    long double taperAngle; // degrees
    const char* largest; // the angle the warning names; nullptr: the run goes on
};
void PrintTo(const TaperCase& c, std::ostream* os) { *os << c.name; }

// Largest angles by hand: arctan((OD/2)/L)/0.01745 with L in the unit of OD.
// 12 in over 600 in: arctan(0.01)/0.01745 = 0.0099997/0.01745 = 0.57305.
// 300 mm over 20000 mm: arctan(0.0075)/0.01745 = 0.42979.
// clang-format off
constexpr TaperCase kCases[] = {
    {"TimberTooSteep",          true,  2, UnitSystem::English, 12, 50,    1.0L, "0.573"},
    {"FhwaNotSelected",         false, 2, UnitSystem::English, 12, 50,    1.0L, nullptr},
    {"SteelPipeIsNotTapered",   true,  1, UnitSystem::English, 12, 50,    1.0L, nullptr},
    {"RaymondStepTaper",        true,  4, UnitSystem::English, 12, 50,    1.0L, "0.573"},
    {"RaymondUniformTaper",     true,  5, UnitSystem::English, 12, 50,    1.0L, "0.573"},
    {"TaperedMonotube",         true,  7, UnitSystem::English, 12, 50,    1.0L, "0.573"},
    {"PrecastIsNotTapered",     true,  3, UnitSystem::English, 12, 50,    1.0L, nullptr},
    {"GentleTaperFits",         true,  2, UnitSystem::English, 12, 50,    0.5L, nullptr},
    {"NoTaper",                 true,  2, UnitSystem::English, 12, 50,    0.0L, nullptr},
    {"SiLengthInMillimetres",   true,  2, UnitSystem::SI,      300, 20,   0.5L, "0.430"},
    {"SiGentleTaperFits",       true,  2, UnitSystem::SI,      300, 20,   0.4L, nullptr},
};
// clang-format on

class TaperCheckCase : public ::testing::TestWithParam<TaperCase> { };

TEST_P(TaperCheckCase, RefusesATaperThatClosesTheTip)
{
    const TaperCase& c = GetParam();
    TProgramData d;
    d.CapacityMethod(kFhwa) = c.fhwa ? 1 : 0;
    d.PileType = c.pileType;
    d.UnitSystem = c.units;
    d.OuterDiameter = c.outerDiameter;
    d.TotalLength = c.totalLength;
    d.TaperAngle = c.taperAngle;
    MessageRecorder messages;
    EXPECT_EQ(TaperCheck(d), c.largest == nullptr);
    if (c.largest == nullptr) {
        EXPECT_TRUE(messages.Records().empty());
        return;
    }
    ASSERT_EQ(messages.Records().size(), 1u);
    EXPECT_EQ(messages.Records()[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.Records()[0].text,
              QStringLiteral("Taper angle is large since it generates a negative diameter at tip of pile.\r"
                             "Taper angle should be smaller than %1 degrees.\rPlease check input data ")
                  .arg(QLatin1String(c.largest)));
}

INSTANTIATE_TEST_SUITE_P(Piles, TaperCheckCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TaperWarning, NamesTheAngleWithAPointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    const QString text = TaperWarning(0.57305L);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(text.contains(QStringLiteral("smaller than 0.573 degrees."))) << text.toStdString();
}

} // namespace
} // namespace kestro
