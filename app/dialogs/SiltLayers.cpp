/*
 * Finds silt rows in the soil layer table and turns them into sand rows that keep the columns both
 * types share. IsSilt reads a row's soil type column; HasSiltLayers stops at the first silt row,
 * while ConvertSiltLayersToSand walks every row, copies the shared values out of the silt data
 * table before changing the type, then writes them into the sand table the type change brings. An
 * open editor of the table is refreshed once, after the last row.
 */
#include "SiltLayers.h"

#include "ProjectFileLayout.h"

#include <array>

namespace kestro {

namespace {

// Columns of the silt table that mean the same in the sand table.
constexpr int kUnitWeightColumn = 0;
constexpr int kFrictionAngleColumn = 1;
constexpr int kKoColumn = 3;
// Only rows 0 and 1 of a data table are carried over.
constexpr int kLayerRows = 2; // top and bottom

struct SharedValues {
    long double unitWeight = 0.0L;
    long double frictionAngle = 0.0L;
    int blowCount = 0;
    long double ko = 0.0L;
};

bool IsSilt(const TGridTable& layers, int row)
{
    return layers.Cell(kSoilTypeColumn, row).AsInteger() == kSilt;
}

} // namespace

bool HasSiltLayers(const TGridTable& layers)
{
    for (int row = 0; row < layers.RowCount(); ++row)
        if (IsSilt(layers, row))
            return true;
    return false;
}

int ConvertSiltLayersToSand(TGridTable& layers)
{
    int turned = 0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        if (!IsSilt(layers, row))
            continue;
        // Each element starts at zero, so a silt row without a data table, or with fewer rows,
        // gives zeros to the new sand table.
        std::array<SharedValues, kLayerRows> kept;
        // This read must come before the type is set, because setting the type replaces the row's
        // data table.
        if (const TGridTable* silt = layers.Cell(kLayerDataColumn, row).AsTable()) {
            for (int point = 0; point < kLayerRows && point < silt->RowCount(); ++point) {
                SharedValues& v = kept[static_cast<std::size_t>(point)];
                v.unitWeight = silt->Cell(kUnitWeightColumn, point).AsFloat();
                v.frictionAngle = silt->Cell(kFrictionAngleColumn, point).AsFloat();
                v.blowCount = silt->Cell(kBlowCountColumn, point).AsInteger();
                v.ko = silt->Cell(kKoColumn, point).AsFloat();
            }
        }
        // A new soil type gives the row a fresh data table from its template.
        layers.Cell(kSoilTypeColumn, row).SetAsInteger(kSand);
        TGridTable* sand = layers.Cell(kLayerDataColumn, row).AsTable();
        if (sand) {
            // Bounded by the sand table's own row count as well, so a shorter table is never
            // written past its end.
            for (int point = 0; point < kLayerRows && point < sand->RowCount(); ++point) {
                const SharedValues& v = kept[static_cast<std::size_t>(point)];
                sand->Cell(kUnitWeightColumn, point).SetAsFloat(v.unitWeight);
                sand->Cell(kFrictionAngleColumn, point).SetAsFloat(v.frictionAngle);
                sand->Cell(kBlowCountColumn, point).SetAsInteger(v.blowCount);
                sand->Cell(kKoColumn, point).SetAsFloat(v.ko);
            }
        }
        ++turned;
    }
    // Refreshed only when some row changed and an editor is open.
    if (turned > 0 && layers.EditorOpen())
        layers.RefreshEditor();
    return turned;
}

} // namespace kestro
