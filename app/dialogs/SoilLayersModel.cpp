/*
 * Maps the soil layer grid onto table D. A column table gives each grid column its headings and
 * design width, a field map gives the table column behind each value field, and free functions
 * decide when silt is offered and what the type list shows. TSoilLayersModel works on D's rows
 * directly through Layers(), so each edit is in the project at once. Edits to whole rows (type
 * change, add, insert, delete) also mark the project changed and refresh any open editor of D
 * through LayersChanged. current_ is the row that Insert and Delete act on.
 */
#include "SoilLayersModel.h"

#include "CellAssign.h"
#include "EngineLimits.h"
#include "EntryErrors.h"
#include "FloatFormat.h"
#include "MessageLayer.h"

#include <array>
#include <numeric>

namespace kestro {

namespace {

struct GridColumn {
    const char* heading;
    const char* englishLine; // second heading line in English units
    const char* siLine; // second heading line in SI units
    int width; // pixels in a grid kLayerGridDesignWidth wide
};

// clang-format off
constexpr std::array<GridColumn, kLayerGridColumns> kGridColumns = {{
    {"  Layer ",                   "        ",                   "        ",                   131},
    {" Soil Type ",                "           ",                "           ",                72},
    {" Depth at Bottom * ",        " of each layer (ft) ",       " of each layer (m) ",       94},
    {" Max. Side Friction ** ",    "       (lb/ft^2)    ",       "       (kN/m^2)    ",       106},
    {" Max. End Bearing ** ",      "       (lb/ft^2)    ",       "       (kN/m^2)    ",       106},
    {" Reduction/Resistance *** ", " Factors on Side Friction ", " Factors on Side Friction ", 135},
    {" Reduction/Resistance *** ", "  Factors on End Bearing ",  "  Factors on End Bearing ",  135},
}};
// clang-format on

constexpr std::array<int, kLayerFieldCount> kFieldColumns = {
    kBottomDepthColumn, kMaxSideFrictionColumn, kMaxEndBearingColumn, kSideFactorColumn, kEndFactorColumn};

// at() throws for a column outside 0 to 6.
const GridColumn& ColumnAt(int column) { return kGridColumns.at(static_cast<std::size_t>(column)); }

// What a layer's data table holds that survives a change of its soil type,
// for one row (top or bottom).
struct SurvivingValues {
    long double unitWeight = 0;
    long double userSkinFriction = 0;
    long double userEndBearing = 0;
    long double frictionAngle = 0; // sand and silt
    int blowCount = 0; // sand and silt
    long double ko = 0; // sand and silt
    long double undrainedStrength = 0; // clay and silt
};

// Unit weight and the two user-specified values sit in columns 0, 6 and 7 in every soil type, so
// the sand constants read them for all types. Undrained strength comes from column 1 for clay and
// column 4 for silt.
SurvivingValues Save(const TGridTable& data, int type, int row)
{
    SurvivingValues v;
    v.unitWeight = data.Cell(sand_column::kUnitWeight, row).AsFloat(); // column 0 in every type
    v.userSkinFriction = data.Cell(sand_column::kUserSkinFriction, row).AsFloat();
    v.userEndBearing = data.Cell(sand_column::kUserEndBearing, row).AsFloat();
    if (type == kSand || type == kSilt) {
        v.frictionAngle = data.Cell(sand_column::kFrictionAngle, row).AsFloat();
        v.blowCount = data.Cell(sand_column::kBlowCount, row).AsInteger();
        v.ko = data.Cell(sand_column::kKo, row).AsFloat();
    }
    if (type == kClay)
        v.undrainedStrength = data.Cell(clay_column::kUndrainedStrength, row).AsFloat();
    if (type == kSilt)
        v.undrainedStrength = data.Cell(silt_column::kUndrainedStrength, row).AsFloat();
    return v;
}

// The three common values always return. Other values return only between the pairs named below,
// so sand to clay keeps just those three.
void Restore(TGridTable& data, int oldType, int newType, int row, const SurvivingValues& v)
{
    AssignFloat(data.Cell(sand_column::kUnitWeight, row), v.unitWeight);
    AssignFloat(data.Cell(sand_column::kUserSkinFriction, row), v.userSkinFriction);
    AssignFloat(data.Cell(sand_column::kUserEndBearing, row), v.userEndBearing);
    const bool granular = (oldType == kSand && newType == kSilt) || (oldType == kSilt && newType == kSand);
    if (granular) {
        AssignFloat(data.Cell(sand_column::kFrictionAngle, row), v.frictionAngle);
        AssignInteger(data.Cell(sand_column::kBlowCount, row), v.blowCount);
        AssignFloat(data.Cell(sand_column::kKo, row), v.ko);
    }
    // Silt to clay moves undrained strength from column 4 to clay's column 1; clay to silt does
    // the reverse.
    if (oldType == kSilt && newType == kClay)
        AssignFloat(data.Cell(clay_column::kUndrainedStrength, row), v.undrainedStrength);
    if (oldType == kClay && newType == kSilt)
        AssignFloat(data.Cell(silt_column::kUndrainedStrength, row), v.undrainedStrength);
}

} // namespace

// at() throws for a field value outside the five listed.
int LayerTableColumn(LayerField field) { return kFieldColumns.at(static_cast<std::size_t>(field)); }

QString LayerGridHeading(int column, int line, UnitSystem system)
{
    const GridColumn& c = ColumnAt(column);
    if (line == 0)
        return QString::fromLatin1(c.heading);
    return QString::fromLatin1(system == UnitSystem::SI ? c.siLine : c.englishLine);
}

// The width is converted to long double before the product, so nothing is cut off before rounding.
// The Layer column (131) in a 1000-pixel grid: 131 × 1000 / 817 = 160.34, giving 160.
int LayerGridColumnWidth(int column, int gridWidth)
{
    const long double scaled =
        static_cast<long double>(ColumnAt(column).width) * gridWidth / kLayerGridDesignWidth;
    return static_cast<int>(RoundHalfEven(scaled));
}

bool SiltAllowed(const TProgramData& data)
{
    // Counts the selections by summing the method flags. USACE together with API sums to 2, so
    // silt is not offered.
    const int selected = std::accumulate(data.CapacityMethods.begin(), data.CapacityMethods.end(), 0);
    return data.CapacityMethod(kUsace) == 1 && selected == 1;
}

QStringList SoilTypeItems(bool siltAllowed, int soilType)
{
    QStringList items = {QStringLiteral("Sand"), QStringLiteral("Clay")};
    // A silt layer keeps its Silt item even when silt is no longer allowed, so the item that shows
    // its type exists.
    if (siltAllowed || soilType == kSilt)
        items << QStringLiteral("Silt");
    return items;
}

QString DeleteLayerQuestion(int layerNumber)
{
    return QStringLiteral("Do you want to delete soil layer in row ") + QString::number(layerNumber);
}

TSoilLayersModel::TSoilLayersModel(TProject& project) : project_(project) { Refresh(); }

TGridTable& TSoilLayersModel::Layers() const { return *project_.Tables().D; }

void TSoilLayersModel::CheckLayer(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        throw EGridError(QStringLiteral("Soil layer %1 does not exist").arg(layer + 1));
}

void TSoilLayersModel::Refresh()
{
    siltAllowed_ = kestro::SiltAllowed(project_.Data());
    current_ = 0;
}

int TSoilLayersModel::LayerCount() const { return Layers().RowCount(); }

int TSoilLayersModel::SoilType(int layer) const { return Layers().Cell(kSoilTypeColumn, layer).AsInteger(); }

QStringList TSoilLayersModel::TypeItems(int layer) const
{
    return SoilTypeItems(siltAllowed_, SoilType(layer));
}

// Item and type differ by one. TypeItem subtracts it and ChangeTypeItem adds it back; a type below
// 1 shows item 0.
int TSoilLayersModel::TypeItem(int layer) const { return std::max(SoilType(layer) - 1, 0); }

long double TSoilLayersModel::Value(int layer, LayerField field) const
{
    return Layers().Cell(LayerTableColumn(field), layer).AsFloat();
}

QString TSoilLayersModel::ValueText(int layer, LayerField field) const
{
    return FormatGeneral(Value(layer, field), kCellDigits);
}

// Only writing checks the layer; Value and ValueText read without that check.
void TSoilLayersModel::SetValue(int layer, LayerField field, long double value)
{
    CheckLayer(layer);
    if (AssignFloat(Layers().Cell(LayerTableColumn(field), layer), value))
        project_.SetChanged(true);
}

void TSoilLayersModel::ChangeTypeItem(int layer, int item) { ChangeType(layer, item + 1); }

void TSoilLayersModel::ChangeType(int layer, int soilType)
{
    CheckLayer(layer);
    // Set before the early return, so choosing the same type still makes the layer current.
    current_ = layer;
    const int oldType = SoilType(layer);
    if (soilType == oldType)
        return;
    TGridTable& layers = Layers();
    // Zero-filled, so a layer without a data table passes zeros to the new one.
    std::array<SurvivingValues, 2> saved {};
    if (const TGridTable* old = layers.Cell(kLayerDataColumn, layer).AsTable())
        for (int row : {kTopRow, kBottomRow})
            saved[static_cast<std::size_t>(row)] = Save(*old, oldType, row);
    // A new type replaces the layer's data table by a fresh one of that type.
    layers.Cell(kSoilTypeColumn, layer).SetAsInteger(soilType);
    if (TGridTable* fresh = layers.Cell(kLayerDataColumn, layer).AsTable())
        for (int row : {kTopRow, kBottomRow})
            Restore(*fresh, oldType, soilType, row, saved[static_cast<std::size_t>(row)]);
    LayersChanged();
}

// An editing window of D (the hidden Soil Layers item) shows the layers
// afresh: its rows must not stand for other layers than they show.
void TSoilLayersModel::LayersChanged()
{
    // The project is marked changed unconditionally here, unlike SetValue, which compares the old
    // and new values first.
    project_.SetChanged(true);
    Layers().RefreshEditor();
}

void TSoilLayersModel::SetCurrentLayer(int layer)
{
    CheckLayer(layer);
    current_ = layer;
}

bool TSoilLayersModel::CanAdd() const { return LayerCount() < kMaxSoilLayers; }

// An inserted layer makes one more layer too: never past the limit.
bool TSoilLayersModel::CanInsert() const { return LayerCount() >= 1 && LayerCount() < kMaxSoilLayers; }

// Deleting is refused with one layer left, so D always keeps at least one row.
bool TSoilLayersModel::CanDelete() const { return LayerCount() > 1; }

// A new row of D is a new layer: sand, depth and limits 0, factors 1 (the
// columns' defaults) with a fresh sand data table.
void TSoilLayersModel::Add()
{
    if (!CanAdd())
        return;
    // The new row goes after the last one, so current_ does not move.
    Layers().InsertRows(LayerCount(), 1);
    LayersChanged();
}

void TSoilLayersModel::Insert()
{
    if (!CanInsert())
        return;
    // The new row takes current_'s index, pushing the current layer down one row; current_ now
    // names the new layer.
    Layers().InsertRows(current_, 1);
    LayersChanged();
}

bool TSoilLayersModel::Delete(bool confirm)
{
    if (!CanDelete())
        return false;
    // Asked with the layer numbered from 1; any answer other than Yes leaves D as it was.
    if (confirm && ConfirmYesNo(DeleteLayerQuestion(current_ + 1)) != MessageAnswer::Yes)
        return false;
    Layers().DeleteRow(current_);
    LayersChanged();
    // Clamped after the row count has dropped. With three layers and the third current (2),
    // deleting leaves two, and current_ becomes 1.
    current_ = std::min(current_, LayerCount() - 1);
    return true;
}

} // namespace kestro
