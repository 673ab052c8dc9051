#include "GridUnits.h"

#include <array>
#include <cmath>

namespace kestro {

namespace {

// One unit code of the grids: the value of one SI unit in English units and
// its names by unit system.
struct UnitCode {
    const char* code;
    long double siToEnglish;
    const char* english;
    const char* si;
    const char* letters;
};

// The factors are those of the project's unit switch (lb per kN, in per m, ...).
constexpr std::array<UnitCode, 10> kForceAndLengthCodes = {{
    {"F0", 224.8089237L, "lbs", "kN", "F"},
    {"F1", 0.2248089237L, "kips", "kN", "F"},
    {"F2", 0.1124044745L, "tons", "kN", "F"},
    {"F4", 5.7101483L, "lb-sec2/in", "Mg", "M"},
    {"F5", 1.0L, "sec", "sec", "T"},
    {"F6", 68.364249L, "slug", "Mg", "F"},
    {"L0", 39.37007874L, "in", "m", "L"},
    {"L1", 0.03937007874L, "in", "mm", "L"},
    {"L2", 3.280839895L, "ft", "m", "L"},
    {"L3", 1.0L, "rad", "rad", "L"},
}};

const UnitCode* FindCode(QChar letter, QChar digit)
{
    for (const UnitCode& u : kForceAndLengthCodes)
        if (u.code[0] == letter && u.code[1] == digit)
            return &u;
    return nullptr;
}

// Reads one term ("F2^3", "L", ...) at pos; returns its factor and moves pos
// past it. Without the letter at pos the term is missing and its factor is 1.
long double ReadTerm(const QString& side, qsizetype& pos, QChar letter)
{
    if (pos >= side.size() || side[pos] != letter)
        return 1.0L;
    ++pos;
    QChar digit = u'0';
    if (pos < side.size() && side[pos].isDigit())
        digit = side[pos++];
    int exponent = 1;
    if (pos + 1 < side.size() && side[pos] == u'^' && side[pos + 1].isDigit()) {
        exponent = side[pos + 1].digitValue();
        pos += 2;
    }
    const UnitCode* code = FindCode(letter, digit);
    // A code outside the table converts nothing.
    return code ? std::pow(code->siToEnglish, exponent) : 1.0L;
}

long double SideFactor(const QString& side)
{
    qsizetype pos = 0;
    const bool hasForce = !side.isEmpty() && side[0] == u'F';
    const long double force = ReadTerm(side, pos, u'F');
    // One separator character follows the force term ("F-L", "F*L").
    if (hasForce && pos < side.size() && side[pos] != u'L')
        ++pos;
    return force * ReadTerm(side, pos, u'L');
}

} // namespace

long double UnitFactor(UnitSystem from, UnitSystem to, const QString& units)
{
    int k = 0;
    if (from == UnitSystem::English && to == UnitSystem::SI)
        k = -1;
    else if (from == UnitSystem::SI && to == UnitSystem::English)
        k = 1;
    if (k == 0)
        return 1.0L;
    const qsizetype slash = units.indexOf(u'/');
    const QString numerator = slash < 0 ? units : units.left(slash);
    const QString denominator = slash < 0 ? QString() : units.mid(slash + 1);
    const long double ratio = SideFactor(numerator) / SideFactor(denominator);
    return k > 0 ? ratio : 1.0L / ratio;
}

QString UnitsCaption(const QString& units, UnitSystem system)
{
    // Two-character codes before the plain letters, so "F1" is not read as "F".
    static const std::array<const char*, 10> kOrder = {"F2", "F1", "F4", "F5", "F6",
                                                       "F",  "L3", "L2", "L1", "L"};
    QString text = units;
    for (const char* code : kOrder) {
        const UnitCode* u = code[1] ? FindCode(QLatin1Char(code[0]), QLatin1Char(code[1]))
                                    : FindCode(QLatin1Char(code[0]), u'0');
        const char* name = system == UnitSystem::English ? u->english
            : system == UnitSystem::SI                   ? u->si
                                                         : u->letters;
        text.replace(QLatin1String(code), QLatin1String(name));
    }
    return text;
}

} // namespace kestro
