/*
 * Writes, reads and converts the CPT data file. FormatCptFile writes the unit flag, the point
 * count and one depth-then-qc line per point, each number formatted by FormatCptNumber.
 * ReadCptFile reads the same fields in the same order and checks the flag and the count.
 * ConvertCptPoints scales depths and qc values in place.
 */
#include "CptFile.h"

#include "EngineLimits.h"
#include "FloatFormat.h"
#include "GridUnits.h"
#include "WordReaderMessages.h"

namespace kestro {

namespace {

// Digits after the decimal point: seven significant digits in all.
constexpr int kCptDecimals = 6;

} // namespace

QString FormatCptNumber(long double value) { return FormatScientific(value, kCptDecimals, 2); }

QByteArray FormatCptFile(UnitSystem units, const std::vector<TFloatPoint>& points)
{
    QByteArray text = units == UnitSystem::English ? " 1 " : " 2 ";
    text += QByteArray::number(static_cast<qsizetype>(points.size())) + "\r\n";
    for (const TFloatPoint& p : points)
        text += "  " + FormatCptNumber(p.y).toLatin1() + "  " + FormatCptNumber(p.x).toLatin1() + "\r\n";
    return text;
}

CptFileContent ReadCptFile(TWordReader& in)
{
    // Every rejection raises the same incomplete-file error.
    const auto invalid = [] { return EInOutError(QString::fromLatin1(word_reader_messages::kIncomplete)); };
    CptFileContent content;
    const int flag = in.ReadInteger();
    if (flag != UnitSystemCode(UnitSystem::English) && flag != UnitSystemCode(UnitSystem::SI))
        throw invalid();
    content.Units = static_cast<UnitSystem>(flag);
    const int count = in.ReadInteger();
    if (count < 0 || count > kMaxCptPoints)
        throw invalid();
    // The count is checked before the resize, so a corrupt count cannot allocate more than
    // kMaxCptPoints entries.
    content.Points.resize(static_cast<std::size_t>(count));
    for (TFloatPoint& p : content.Points) {
        p.y = in.ReadReal();
        p.x = in.ReadReal();
    }
    return content;
}

void ConvertCptPoints(std::vector<TFloatPoint>& points, UnitSystem from, UnitSystem to)
{
    // Depth uses the grids' length code and qc their stress code; each factor is fetched once and
    // applied to every point.
    const long double depth = UnitFactor(from, to, QStringLiteral("L2"));
    const long double qc = UnitFactor(from, to, QStringLiteral("F1/L2^2"));
    for (TFloatPoint& p : points) {
        p.y *= depth;
        p.x *= qc;
    }
}

} // namespace kestro
