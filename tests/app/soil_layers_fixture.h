#pragma once
// Soil profiles for the tests of the soil dialogs: layers whose every value
// tells the layer and the cell apart, so that a value moved to the wrong
// place or lost shows.

#include "Project.h"
#include "SoilDataColumns.h"

#include <vector>

namespace kestro::soil_testing {

// The value a filled layer holds in column c, row r of its data table (a
// blow count too: the numbers are whole).
inline long double FilledValue(int layer, int column, int row)
{
    return 1000.0L * (layer + 1) + 10 * column + row;
}

// Gives the project one layer per type: layer i (from 0) bottoms at
// 10 * (i + 1), has limits 100 * (i + 1) and 200 * (i + 1), factors 0.9 and
// 0.8, and FilledValue in every cell of its data table.
inline void FillLayers(TProject& project, const std::vector<int>& types)
{
    TGridTable& d = *project.Tables().D;
    d.SetRowCount(static_cast<int>(types.size()));
    for (int i = 0; i < d.RowCount(); ++i) {
        d.Cell(kSoilTypeColumn, i).SetAsInteger(types[static_cast<std::size_t>(i)]);
        d.Cell(kBottomDepthColumn, i).SetAsFloat(10.0L * (i + 1));
        d.Cell(kMaxSideFrictionColumn, i).SetAsFloat(100.0L * (i + 1));
        d.Cell(kMaxEndBearingColumn, i).SetAsFloat(200.0L * (i + 1));
        d.Cell(kSideFactorColumn, i).SetAsFloat(0.9L);
        d.Cell(kEndFactorColumn, i).SetAsFloat(0.8L);
        TGridTable& data = *d.Cell(kLayerDataColumn, i).AsTable();
        for (int c = 0; c < data.ColumnCount(); ++c)
            for (int r : {kTopRow, kBottomRow}) {
                const long double v = FilledValue(i, c, r);
                if (c == kBlowCountColumn && types[static_cast<std::size_t>(i)] != kClay)
                    data.Cell(c, r).SetAsInteger(static_cast<int>(v));
                else
                    data.Cell(c, r).SetAsFloat(v);
            }
    }
    project.SetChanged(false);
}

inline TGridTable& LayerData(const TProject& project, int layer)
{
    return *project.Tables().D->Cell(kLayerDataColumn, layer).AsTable();
}

// A cell of a layer's data table as a number, whatever its column type.
inline long double LayerCell(const TProject& project, int layer, int column, int row)
{
    const TGridTable& data = LayerData(project, layer);
    return data.Columns(column).Key() == ColumnKey::Int ? data.Cell(column, row).AsInteger()
                                                        : data.Cell(column, row).AsFloat();
}

inline long double LayerValue(const TProject& project, int column, int layer)
{
    return project.Tables().D->Cell(column, layer).AsFloat();
}

inline int LayerType(const TProject& project, int layer)
{
    return project.Tables().D->Cell(kSoilTypeColumn, layer).AsInteger();
}

// Selects exactly the capacity methods given (codes 1 to 9).
inline void SelectMethods(TProject& project, const std::vector<int>& codes)
{
    project.Data().CapacityMethods.fill(0);
    for (int code : codes)
        project.Data().CapacityMethod(code) = 1;
}

} // namespace kestro::soil_testing
