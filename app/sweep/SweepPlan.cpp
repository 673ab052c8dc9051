/*
 * Turns option text into lists of positive values, crosses a diameter list with a length list into
 * numbered variants, labels them, and applies one variant to a loaded project. Parsing leaves the
 * first error in the caller's text, and any error empties the list. Lengths closer than the depth
 * tolerance count as equal, both for duplicates and for recognising an end section that spans the
 * embedded pile.
 */
#include "SweepPlan.h"

#include "Project.h"

#include <cmath>

namespace kestro {

namespace {

// Depth comparisons of the engine use this tolerance; lengths that equal
// each other within it are the same length.
constexpr long double kLengthTolerance = 1e-6L;

std::optional<double> ParsePositive(const QString& word, const QString& option, QString& error)
{
    bool ok = false;
    const double value = word.trimmed().toDouble(&ok); // C locale: "." is the decimal point
    // Infinities and NaN are refused here even when they parse.
    if (!ok || !std::isfinite(value)) {
        error = option + QStringLiteral(": \"%1\" is not a number").arg(word.trimmed());
        return std::nullopt;
    }
    if (value <= 0.0) {
        error = option + QStringLiteral(": %1 is not above zero").arg(word.trimmed());
        return std::nullopt;
    }
    return value;
}

// "first:last:step": first + k * step up to last (a tenth of a millionth of
// a step beyond it still counts, so 0.1 steps reach their end).
bool AppendRange(const QString& item, const QString& option, std::vector<double>& values, QString& error)
{
    const QStringList parts = item.split(QLatin1Char(':'));
    if (parts.size() != 3) {
        error = option + QStringLiteral(": \"%1\" is not a range FIRST:LAST:STEP").arg(item.trimmed());
        return false;
    }
    const auto first = ParsePositive(parts[0], option, error);
    // Each part is parsed only when the one before it succeeded, so the error names the first bad
    // part.
    const auto last = first ? ParsePositive(parts[1], option, error) : std::nullopt;
    const auto step = last ? ParsePositive(parts[2], option, error) : std::nullopt;
    if (!step)
        return false;
    if (*last < *first) {
        error = option + QStringLiteral(": the range \"%1\" ends below its start").arg(item.trimmed());
        return false;
    }
    // The 1e-7 nudge absorbs rounding. For 0.1:0.3:0.1, 0.19999999999999998 / 0.1 is just under 2;
    // the nudge floors it to 2, giving three values instead of two.
    const double count = std::floor((*last - *first) / *step + 1e-7) + 1.0;
    // Checked before the loop, so a tiny step is refused without building its values.
    if (count > kMaxSweepVariants) {
        error = option + QStringLiteral(": the range \"%1\" gives more than %2 values")
                             .arg(item.trimmed())
                             .arg(kMaxSweepVariants);
        return false;
    }
    for (int k = 0; k < static_cast<int>(count); ++k)
        values.push_back(*first + k * *step); // never accumulated: no drift
    return true;
}

QString Number(double value) { return QString::number(value, 'g', 10); }

} // namespace

SweepValues ParseSweepValues(const QString& text, const QString& option)
{
    SweepValues result;
    if (text.trimmed().isEmpty()) {
        result.error = option + QStringLiteral(": no values given");
        return result;
    }
    // Empty parts are not skipped: "12,,14" fails on the empty item as not a number.
    for (const QString& item : text.split(QLatin1Char(','))) {
        if (item.contains(QLatin1Char(':'))) {
            if (!AppendRange(item, option, result.values, result.error))
                break;
        } else if (const auto value = ParsePositive(item, option, result.error)) {
            result.values.push_back(*value);
        } else {
            break;
        }
        // The limit counts the values of all items so far, so several ranges together cannot
        // exceed it.
        if (static_cast<int>(result.values.size()) > kMaxSweepVariants) {
            result.error = option + QStringLiteral(": more than %1 values").arg(kMaxSweepVariants);
            break;
        }
    }
    for (std::size_t i = 0; result.error.isEmpty() && i < result.values.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::fabs(result.values[i] - result.values[j]) <= kLengthTolerance) {
                // "12,12.0000001" is refused as "12.0000001 is given twice", naming the later
                // value.
                result.error = option + QStringLiteral(": %1 is given twice").arg(Number(result.values[i]));
                break;
            }
    if (!result.error.isEmpty())
        result.values.clear();
    return result;
}

std::vector<SweepVariant> PlanSweep(const std::vector<double>& diameters, const std::vector<double>& lengths)
{
    std::vector<std::optional<double>> ods(diameters.begin(), diameters.end());
    std::vector<std::optional<double>> tls(lengths.begin(), lengths.end());
    // An empty list stands as one unset value, so the other list still yields one variant per
    // value: diameters 12 and 14 with no lengths give two variants without a length.
    if (ods.empty())
        ods.emplace_back();
    if (tls.empty())
        tls.emplace_back();
    std::vector<SweepVariant> plan;
    if (diameters.empty() && lengths.empty())
        return plan;
    // Diameters vary slowest: diameters 12, 14 and lengths 30, 40 give 1 (12, 30), 2 (12, 40), 3
    // (14, 30), 4 (14, 40).
    for (const auto& od : ods)
        for (const auto& tl : tls) {
            SweepVariant v;
            v.number = static_cast<int>(plan.size()) + 1;
            v.outerDiameter = od;
            v.totalLength = tl;
            v.fileName = QStringLiteral("variant-%1.ks6d").arg(v.number, 4, 10, QLatin1Char('0'));
            plan.push_back(v);
        }
    return plan;
}

QString VariantLabel(const SweepVariant& variant, bool english)
{
    QStringList parts;
    if (variant.outerDiameter)
        parts << QStringLiteral("OD %1 %2").arg(Number(*variant.outerDiameter), english ? "in" : "mm");
    if (variant.totalLength)
        parts << QStringLiteral("L %1 %2").arg(Number(*variant.totalLength), english ? "ft" : "m");
    return parts.join(QStringLiteral(", "));
}

QString ApplyVariant(TProject& project, const SweepVariant& variant)
{
    TProgramData& d = project.Data();
    if (variant.outerDiameter) {
        if (!d.Circular)
            return QStringLiteral("--od: the pile of this project is non-circular; it has no outside diameter");
        const long double od = *variant.outerDiameter;
        // A pipe keeps its wall: the same thickness on the new diameter.
        if (d.InnerDiameter > 0.0L)
            d.InnerDiameter = od - (d.OuterDiameter - d.InnerDiameter);
        if (d.EndSectionInnerDiameter > 0.0L)
            d.EndSectionInnerDiameter = od - (d.OuterDiameter - d.EndSectionInnerDiameter);
        d.OuterDiameter = od;
    }
    if (variant.totalLength) {
        const long double embedded = d.TotalLength - d.StickupLength;
        // An end section spanning the whole embedded length follows the new length: total 50,
        // stickup 5, section 45, new total 60 gives section 55. Any other section keeps its
        // length.
        const bool wholePileSection = std::fabs(d.EndSectionLength - embedded) <= kLengthTolerance;
        d.TotalLength = *variant.totalLength;
        if (wholePileSection)
            d.EndSectionLength = d.TotalLength - d.StickupLength;
    }
    project.SetChanged(true);
    return {};
}

} // namespace kestro
