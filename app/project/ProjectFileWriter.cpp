/*
 * Formats the project's fields and tables as the text of a project data file, in the order
 * ReadProjectFile reads it, then encodes that text with EncodeCodePage. It always writes the
 * current layout: stick-up length, reduced-resistance flag, method flags, reduction factors on
 * every point and the critical depth. Writer builds its text in text_, one CR LF-ended line per
 * record, so each Writer serves one Format call. Pile and project scalars are written with 10
 * significant digits, table cells with kCellDigits.
 */
#include "ProjectFileWriter.h"

#include "CodePage.h"
#include "EngineLimits.h"
#include "FloatFormat.h"
#include "ProjectFileLayout.h"
#include "ProjectFiles.h"

#include <algorithm>

namespace kestro {

namespace {

// Significant digits of the project's scalars.
constexpr int kScalarDigits = 10;

QString Scalar(long double value) { return FormatGeneral(value, kScalarDigits); }
QString CellText(long double value) { return FormatGeneral(value, kCellDigits); }

class Writer {
public:
    Writer(const TProgramData& data, const ProjectTables& tables) : d_(data), t_(tables) { }

    QString Format()
    {
        // Records 1 to 3 are read as whole lines.
        Line(OneLine(d_.Title));
        Line(OneLine(d_.Designer));
        Line(OneLine(d_.JobNumber));
        const TGridTable& soil = *t_.D;
        // Two points per layer: 3 rows of soil give a count of 6. The reader requires this count
        // to be even and positive.
        Values({QString::number(UnitSystemCode(d_.UnitSystem)), QString::number(d_.PrintEvery),
                QString::number(2 * soil.RowCount())});
        // A circular pile carries no perimeter of its own: "0" marks it.
        Values({d_.Circular ? QStringLiteral("0") : Scalar(d_.NcPerimeter), Scalar(d_.NcTipArea),
                Scalar(d_.OuterDiameter), Scalar(d_.InnerDiameter), Scalar(d_.ElasticModulus),
                Scalar(d_.TotalLength), Scalar(d_.StickupLength)});
        Values({Scalar(d_.EndSectionLength), Scalar(d_.EndSectionInnerDiameter)});
        // OffshoreMethods is written here although the reader reads this value and discards it.
        Values({Scalar(d_.ZeroFrictionLength), Scalar(d_.IncrementLength), QString::number(d_.PileType),
                Scalar(d_.TaperAngle), QString::number(d_.LoadTransferMethod),
                QString::number(d_.OffshoreMethods), QString::number(d_.ReducedResistance)});
        QStringList methods;
        for (int selected : d_.CapacityMethods)
            methods << QString::number(selected);
        // Each flag is followed by a blank, so the line ends in one.
        TrailingValues(methods);
        // The soil depth is taken from the last row's bottom depth, not from SoilDepth, so soil
        // needs at least one row. The reader stores it as SoilDepth.
        Values({CellText(soil.Cell(kBottomDepthColumn, soil.RowCount() - 1).AsFloat()),
                Scalar(d_.ConstantArea)});
        for (int layer = 0; layer < soil.RowCount(); ++layer)
            SoilPoints(layer);
        TZDepths();
        Values({QString::number(d_.LoadDirection), Scalar(d_.TensionFactor)});
        Values({QString::number(d_.ClayCondition), QString::number(d_.PlugCondition)});
        Areas();
        Values({QString::number(d_.CriticalDepthOption), Scalar(d_.CriticalDepth)});
        return text_;
    }

private:
    void Line(const QString& line) { text_ += line + QStringLiteral("\r\n"); }
    void Values(const QStringList& values) { Line(values.join(u' ')); }
    // Each value followed by a blank.
    void TrailingValues(const QStringList& values) { Line(values.join(u' ') + u' '); }

    // Both points of a layer: the top at the bottom of the layer above (the
    // ground surface for the first), the bottom at its own bottom depth.
    void SoilPoints(int layer)
    {
        const TGridTable& soil = *t_.D;
        const int type = soil.Cell(kSoilTypeColumn, layer).AsInteger();
        const TGridTable& data = *soil.Cell(kLayerDataColumn, layer).AsTable();
        const PointLayout& p = PointLayoutOf(type);
        const QString layerValues[] = {CellText(soil.Cell(kMaxSideFrictionColumn, layer).AsFloat()),
                                       CellText(soil.Cell(kMaxEndBearingColumn, layer).AsFloat())};
        const QString factors[] = {CellText(soil.Cell(kSideFactorColumn, layer).AsFloat()),
                                   CellText(soil.Cell(kEndFactorColumn, layer).AsFloat())};
        // Example: layer 2's top point carries layer 1's bottom depth, and its bottom point
        // carries its own bottom depth.
        for (int row = 0; row < 2; ++row) {
            QStringList a;
            if (row == 1)
                a << CellText(soil.Cell(kBottomDepthColumn, layer).AsFloat());
            else if (layer == 0)
                a << QString::fromLatin1(kPlaceholderText);
            else
                a << CellText(soil.Cell(kBottomDepthColumn, layer - 1).AsFloat());
            a << QString::number(type);
            for (int column : p.lineA)
                a << Cell(data, column, row);
            TrailingValues(a);
            // The layer's max. side friction and end bearing go on both points; the reader keeps
            // the bottom's.
            QStringList b {layerValues[0], layerValues[1]};
            for (int column : p.lineB)
                b << Cell(data, column, row);
            // The factors go on every point because the current layout carries them for each soil
            // type.
            b << factors[0] << factors[1];
            TrailingValues(b);
        }
    }

    QString Cell(const TGridTable& data, int column, int row) const
    {
        if (column == kPlaceholder)
            return QString::fromLatin1(kPlaceholderText);
        // The user-specified unit values stay in the model but reach the
        // engine only where the user-specified method is used.
        if ((column == kUserSkinFrictionColumn || column == kUserEndBearingColumn) &&
            !d_.UsesUserUnitValues())
            return QStringLiteral("0");
        const TColumn& c = data.Columns(column);
        // Integer columns, such as the blow count, are written without a decimal part; the reader
        // reads them as integers.
        if (c.Key() == ColumnKey::Int)
            return QString::number(c.GetInteger(row));
        return CellText(c.GetFloat(row));
    }

    void TZDepths()
    {
        Line(QString::number(d_.PrintTZCurves));
        if (d_.PrintTZCurves != 1)
            return;
        const TGridTable& depths = *t_.TblTZDepth;
        // The count is capped at kMaxTZPrintDepths, so the reader's range check passes; any rows
        // beyond the cap are dropped.
        const int count = std::min(depths.RowCount(), kMaxTZPrintDepths);
        Line(QString::number(count));
        for (int row = 0; row < count; ++row)
            TrailingValues({CellText(depths.Cell(0, row).AsFloat())});
    }

    void Areas()
    {
        const TGridTable& areas = *t_.Sectionaldata;
        const int count = std::min(areas.RowCount(), kMaxAreaRows);
        // The count and AreaMode share one line; the reader takes AreaMode from the second word.
        Values({QString::number(count), QString::number(d_.AreaMode)});
        // Below two rows, none are written, matching the reader's early return.
        if (count < 2)
            return;
        for (int row = 0; row < count; ++row)
            Values({CellText(areas.Cell(0, row).AsFloat()), CellText(areas.Cell(1, row).AsFloat())});
    }

    const TProgramData& d_;
    const ProjectTables& t_;
    QString text_;
};

} // namespace

QByteArray FormatProjectFile(const TProgramData& data, const ProjectTables& tables)
{
    // The text is built as QString and turned into bytes only here.
    return EncodeCodePage(Writer(data, tables).Format());
}

} // namespace kestro
