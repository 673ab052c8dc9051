/*
 * Builds the wave-equation input file from the project model. Most lines are fixed text; only the
 * title, pile length, area, modulus, specific weight, perimeter and the result rows come from the
 * data. Helpers convert each of these quantities to the units the file uses, and FormatGrlweapFile
 * then writes the lines in order, each ending with CR LF.
 */
#include "GrlweapFile.h"

#include "CodePage.h"
#include "FloatFormat.h"
#include "ProjectFiles.h"
#include "SectionRules.h"

namespace kestro {

namespace {

constexpr int kTitleBytes = 40;

// E2 and E1 differ only in the minimum number of exponent digits.
QByteArray E2(long double value) { return FormatScientific(value, 2, 2).toLatin1(); }
QByteArray E1(long double value) { return FormatScientific(value, 2, 1).toLatin1(); }

bool IsEnglish(const TProgramData& d) { return d.UnitSystem == UnitSystem::English; }

// Specific weight of the pile material: pcf in English units, kN/m^3 in SI.
long double SpecificWeight(const TProgramData& d)
{
    // Pile type 2 is timber and 3 precast concrete; every other code is treated as steel.
    constexpr int kTimber = 2;
    constexpr int kPrecastConcrete = 3;
    const bool english = IsEnglish(d);
    switch (d.PileType) {
    case kTimber:
        return english ? 50.0L : 7.9L;
    case kPrecastConcrete:
        return english ? 150.0L : 23.56L;
    default:
        return english ? 492.0L : 77.28L; // steel
    }
}

// The perimeter in ft or m (diameters and perimeters are in in or mm).
long double Perimeter(const TProgramData& d)
{
    const long double perimeter = d.Circular ? CircularPerimeter(d.OuterDiameter) : d.NcPerimeter;
    // For example, an SI pile with a 1000 mm perimeter gives 1.0 m.
    return perimeter / (IsEnglish(d) ? 12.0L : 1000.0L);
}

} // namespace

QByteArray GrlweapTitleField(const QString& title)
{
    // The title is encoded before it is cut, so the 40-byte limit counts bytes, not characters: a
    // 50-byte title keeps its first 40 bytes, and a 10-byte title gets 30 blanks.
    QByteArray field = EncodeCodePage(OneLine(title)).left(kTitleBytes);
    return field.leftJustified(kTitleBytes, ' ');
}

long double GrlweapArea(const TProgramData& d)
{
    const bool english = IsEnglish(d);
    // English areas stay in in^2; an SI area in m^2 is multiplied by 10^4 to give cm^2.
    if (!d.Circular)
        return english ? d.NcTipArea : d.NcTipArea * 1.0e4L; // m^2 to cm^2
    // The annulus is (OD^2 - ID^2) times the quarter-pi constant, and an ID of 0 gives the full
    // circle. In SI, 100 mm^2 make 1 cm^2, so 50000 mm^2 becomes 500.
    const long double annulus =
        (d.OuterDiameter * d.OuterDiameter - d.InnerDiameter * d.InnerDiameter) * kSectionQuarterPi;
    return english ? annulus : annulus / 100.0L; // mm^2 to cm^2
}

QByteArray FormatGrlweapFile(const TProgramData& d)
{
    const bool english = IsEnglish(d);
    // ResultCount must be positive: with 0, count - 1 wraps around and at() throws.
    const std::size_t count = static_cast<std::size_t>(d.ResultCount);
    // The pile length is taken as the deepest result depth, the last entry in use.
    const long double length = d.ResultDepth.at(count - 1);
    QByteArray text;
    const auto line = [&text](const QByteArray& content) { text += content + "\r\n"; };

    // The pair after the version is 1 0 for English units and 0 0 for SI.
    line(GrlweapTitleField(d.Title) + "  VER. 2000" + (english ? " 1 0" : " 0 0"));
    line("-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000");
    line(english ? "   32.1700   32.1700" : "    9.8100    9.8100");
    line("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00");
    line("   3600.00    207.00    0.0000    0.5000    3.0000         0");
    // The modulus is divided by 1000, so lb/in^2 becomes ksi and kPa becomes MPa.
    line("  " + E2(length) + "  " + E2(GrlweapArea(d)) + "  " + E2(d.ElasticModulus / 1000.0L) + "  " +
         E2(SpecificWeight(d)) + "  " + E2(Perimeter(d)) + "     4.000     1.000     0.010");
    for (int i = 0; i < 2; ++i)
        line("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000");
    for (int i = 0; i < 2; ++i)
        line("    0.0000    0.0000    0.0000    0.0000");
    // The fixed tail added to every result row differs between English and SI.
    const QByteArray resultTail = english ? "   0.100   0.600   0.200   0.150   2.000    6.56    1.00"
                                          : "   2.540   5.000   0.160   0.500   1.000    1.50    1.00";
    // One row per result in use: depth, unit skin friction and tip resistance, each in E1.
    for (std::size_t j = 0; j < count; ++j)
        line(" " + E1(d.ResultDepth.at(j)) + " " + E1(d.ResultUnitSkinFriction.at(j)) + " " +
             E1(d.ResultTipResistance.at(j)) + resultTail);
    for (int i = 0; i < 2; ++i)
        line("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000");
    // Four rows at a quarter, a half, three quarters and the full length; a 40 ft pile gives 10,
    // 20, 30 and 40.
    for (const long double factor : {0.25L, 0.5L, 0.75L, 1.0L})
        line("  " + E2(length * factor) +
             "      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
    line("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
    return text;
}

} // namespace kestro
