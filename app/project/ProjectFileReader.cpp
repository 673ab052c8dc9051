/*
 * Reads a project data file value by value in the order the writer puts them down: three whole
 * text lines, the unit system and counts, the pile, the capacity-method flags, two soil points per
 * layer, the t-z print depths, the load and condition flags, the cross-section areas and, in the
 * current layout only, the critical depth. Reader keeps references into the caller's record, so
 * each value lands there as soon as it is read. An EInOutError from Check or from the word reader
 * therefore leaves the earlier values in place and the defaults after them. For the older layout
 * it skips the values that layout lacks and derives the method flags.
 */
#include "ProjectFileReader.h"

#include "EngineLimits.h"
#include "WordReaderMessages.h"

namespace kestro {

namespace {

// One pass over one file; ReadProjectFile builds it, calls Read once and drops it.
class Reader {
public:
    Reader(TWordReader& in, ProjectLayout layout, ProjectFileRecord& record) :
      in_(in), layout_(layout), r_(record), d_(record.Data)
    {
    }

    void Read()
    {
        d_.Title = in_.ReadLine();
        d_.Designer = in_.ReadLine();
        d_.JobNumber = in_.ReadLine();
        // The values held so far (the defaults) follow the file's system.
        d_.ConvertUnits(ProjectUnitSystem(in_.ReadInteger()));
        d_.PrintEvery = in_.ReadInteger();
        const int points = in_.ReadInteger();
        // Every layer has two points; the project keeps at least one layer.
        Check(points > 0 && points % 2 == 0 && points <= kMaxProfilePoints);
        // Sized only after the check: 6 points give three LayerRecords. Any layer the file ends
        // inside keeps its defaults.
        r_.Layers.resize(static_cast<std::size_t>(points / 2));

        ReadPile();
        ReadMethods();
        d_.SoilDepth = in_.ReadReal();
        d_.ConstantArea = in_.ReadReal();
        for (LayerRecord& layer : r_.Layers)
            ReadLayer(layer);
        ReadTZDepths();
        d_.LoadDirection = in_.ReadInteger();
        d_.TensionFactor = in_.ReadReal();
        d_.ClayCondition = in_.ReadInteger();
        d_.PlugCondition = in_.ReadInteger();
        ReadAreas();
        if (layout_ == ProjectLayout::Current) {
            d_.CriticalDepthOption = in_.ReadInteger();
            d_.CriticalDepth = in_.ReadReal();
        }
    }

private:
    static void Check(bool valid)
    {
        // A bad count or soil type raises the same message as a file that ends early.
        if (!valid)
            throw EInOutError(QString::fromLatin1(word_reader_messages::kIncomplete));
    }

    void ReadPile()
    {
        d_.NcPerimeter = in_.ReadReal();
        // A perimeter of 0 marks a circular pile, matching the "0" the writer puts down for one.
        d_.Circular = d_.NcPerimeter == 0.0L;
        d_.NcTipArea = in_.ReadReal();
        d_.OuterDiameter = in_.ReadReal();
        d_.InnerDiameter = in_.ReadReal();
        d_.ElasticModulus = in_.ReadReal();
        d_.TotalLength = in_.ReadReal();
        if (layout_ == ProjectLayout::Current)
            d_.StickupLength = in_.ReadReal();
        d_.EndSectionLength = in_.ReadReal();
        d_.EndSectionInnerDiameter = in_.ReadReal();
        d_.ZeroFrictionLength = in_.ReadReal();
        d_.IncrementLength = in_.ReadReal();
        d_.PileType = in_.ReadInteger();
        d_.TaperAngle = in_.ReadReal();
        d_.LoadTransferMethod = in_.ReadInteger();
        in_.ReadInteger(); // OffshoreMethods: always available
        if (layout_ == ProjectLayout::Current)
            d_.ReducedResistance = in_.ReadInteger();
    }

    void ReadMethods()
    {
        if (layout_ == ProjectLayout::Current) {
            for (int& selected : d_.CapacityMethods)
                selected = in_.ReadInteger();
            return;
        }
        // Older files computed every method; the user-specified one only
        // when it shaped the load transfer.
        d_.CapacityMethods.fill(1);
        // Example: if LoadTransferMethod is kUserSpecified, every flag is 1; otherwise only the
        // user-specified flag is 0.
        d_.CapacityMethod(kUserSpecified) = d_.LoadTransferMethod == kUserSpecified ? 1 : 0;
    }

    int ReadSoilType()
    {
        const int type = in_.ReadInteger();
        // Only 1 to 3 pass, so PointLayoutOf's index, soil type - 1, stays within the three
        // layouts.
        Check(type >= kSand && type <= kSilt);
        return type;
    }

    void ReadLayer(LayerRecord& layer)
    {
        in_.ReadReal(); // the top depth: the bottom of the layer above
        layer.SoilType = ReadSoilType();
        for (std::size_t row = 0; row < 2; ++row) {
            if (row == 1) {
                layer.BottomDepth = in_.ReadReal();
                // The bottom point repeats the soil type; a value other than the top's makes the
                // file invalid.
                Check(ReadSoilType() == layer.SoilType);
            }
            ReadPoint(layer, layer.Rows[row]);
        }
    }

    void ReadPoint(LayerRecord& layer, std::array<long double, 8>& row)
    {
        const PointLayout& p = PointLayoutOf(layer.SoilType);
        for (int column : p.lineA)
            ReadCell(layer.SoilType, column, row);
        // The layer values stand on both points; the bottom's remain.
        layer.MaxSideFriction = in_.ReadReal();
        layer.MaxEndBearing = in_.ReadReal();
        for (int column : p.lineB)
            ReadCell(layer.SoilType, column, row);
        if (CarriesFactors(layout_, layer.SoilType)) {
            layer.SideFactor = in_.ReadReal();
            layer.EndFactor = in_.ReadReal();
        }
    }

    // A placeholder is read and thrown away to keep the position in the file. Column 2 is an
    // integer for sand and silt, but a real for clay.
    void ReadCell(int soilType, int column, std::array<long double, 8>& row)
    {
        if (column == kPlaceholder)
            in_.ReadReal();
        else if (column == kBlowCountColumn && soilType != kClay)
            row[static_cast<std::size_t>(column)] = in_.ReadInteger();
        else
            row[static_cast<std::size_t>(column)] = in_.ReadReal();
    }

    void ReadTZDepths()
    {
        d_.PrintTZCurves = in_.ReadInteger();
        // Only a flag of 1 is followed by a count and depths; any other value leaves TZDepths
        // empty.
        if (d_.PrintTZCurves != 1)
            return;
        const int count = in_.ReadInteger();
        Check(count >= 0 && count <= kMaxTZPrintDepths);
        r_.TZDepths.resize(static_cast<std::size_t>(count));
        for (long double& depth : r_.TZDepths)
            depth = in_.ReadReal();
    }

    void ReadAreas()
    {
        const int count = in_.ReadInteger();
        Check(count >= 0 && count <= kMaxAreaRows);
        r_.AreaRows.resize(static_cast<std::size_t>(count));
        // Files of older versions have only the count on its line.
        if (in_.WordCount() >= 2)
            d_.AreaMode = in_.ReadInteger();
        else
            d_.AreaMode = count >= 2 ? 2 : d_.ConstantArea == 0.0L ? 0 : 1;
        // No rows follow a count below two. A count of 1 still leaves one zero row in AreaRows.
        if (count < 2)
            return;
        for (CrossSectionRecord& row : r_.AreaRows) {
            row.Distance = in_.ReadReal();
            row.Area = in_.ReadReal();
        }
    }

    TWordReader& in_;
    ProjectLayout layout_;
    ProjectFileRecord& r_;
    TProgramData& d_;
};

} // namespace

void ReadProjectFile(TWordReader& in, ProjectLayout layout, ProjectFileRecord& record)
{
    // The temporary Reader fills the record in place; nothing is returned.
    Reader(in, layout, record).Read();
}

} // namespace kestro
