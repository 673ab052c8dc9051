/*
 * Builds the label text of numeric fields by swapping unit codes in a units string for English or
 * SI unit names. Any other system leaves the string unchanged. The caption gets the expanded units
 * in parentheses only when a units string is set.
 */
#include "FieldUnits.h"

#include <array>

namespace kestro {

namespace {

struct FieldCode {
    const char* code;
    const char* english;
    const char* si;
};

// Longer codes come before their prefixes; otherwise "F" would match inside "F2".
constexpr std::array<FieldCode, 6> kForceCodes = {{
    {"F6", "slug", "Mg"},
    {"F5", "sec", "sec"},
    {"F4", "lb-sec2/in", "Mg"},
    {"F2", "tons", "kN"},
    {"F1", "kips", "kN"},
    {"F", "lbs", "kN"},
}};

constexpr std::array<FieldCode, 4> kLengthCodes = {{
    {"L2", "ft", "m"},
    {"L1", "in", "mm"},
    {"L3", "rad", "rad"},
    {"L", "in", "m"},
}};

template <std::size_t N>
void ReplaceFirstFound(QString& text, const std::array<FieldCode, N>& codes, UnitSystem system)
{
    for (const FieldCode& c : codes) {
        const QLatin1String code(c.code);
        // Only the first code found is used, but replace changes every occurrence of it, so "F/F"
        // reads "lbs/lbs".
        if (text.contains(code)) {
            text.replace(code, QLatin1String(system == UnitSystem::English ? c.english : c.si));
            return;
        }
    }
}

} // namespace

QString ExpandEditUnits(const QString& units, UnitSystem system)
{
    if (system != UnitSystem::English && system != UnitSystem::SI)
        return units;
    QString text = units;
    ReplaceFirstFound(text, kForceCodes, system);
    ReplaceFirstFound(text, kLengthCodes, system);
    return text;
}

QString ExpandComboUnits(const QString& units, UnitSystem system)
{
    if (system != UnitSystem::English && system != UnitSystem::SI)
        return units;
    QString text = units;
    // Neither "lbs" nor "kN" contains a capital L, so the second replacement only touches codes
    // from the original string; for example "F/L^2" reads "lbs/in^2".
    text.replace(u'F', system == UnitSystem::English ? QStringLiteral("lbs") : QStringLiteral("kN"));
    text.replace(u'L', system == UnitSystem::English ? QStringLiteral("in") : QStringLiteral("m"));
    return text;
}

QString LabelCaption(const QString& caption, const QString& units, const QString& expandedUnits)
{
    // An empty units string gives the bare caption, whatever the expanded text holds.
    if (units.isEmpty())
        return caption;
    return caption + QStringLiteral(" (") + expandedUnits + QStringLiteral(")");
}

} // namespace kestro
