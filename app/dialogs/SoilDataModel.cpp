/*
 * Describes the soil data dialog's fields for each soil type in three constant tables, and decides
 * from the project's selected capacity methods which fields are enabled. TSoilDataModel copies one
 * layer's data table into values_ on construction, indexed by table column and row. The dialog
 * reads and changes only that copy. Nothing reaches the project until Store, which writes the copy
 * back, clears the strength input the user did not choose, and flags the project changed only when
 * some cell differed.
 */
#include "SoilDataModel.h"

#include "CellAssign.h"
#include "EntryErrors.h"
#include "FloatFormat.h"

#include <algorithm>

namespace kestro {

namespace {

using R = SoilDataRule;

constexpr const char* kUnitWeight = "F/L2^3";
constexpr const char* kStress = "F/L2^2";

// clang-format off
constexpr SoilDataItem kSandItems[] = {
    {"1. Effective Unit Weight",                      kUnitWeight, "DataEdit1",  "DataEdit2",  sand_column::kUnitWeight,       false, R::Always},
    {"",                                              "",          "DataEdit3",  "DataEdit4",  sand_column::kFrictionAngle,    false, R::FrictionAngle},
    {"",                                              "",          "DataEdit5",  "DataEdit6",  sand_column::kBlowCount,        true,  R::BlowCounts},
    {"3a. Coefficient of Lateral Earth Pressure, Ko", "",          "DataEdit7",  "DataEdit8",  sand_column::kKo,               false, R::SandKo},
    {"3b. Bearing Capacity Factor, Nq",               "",          "DataEdit9",  "DataEdit10", sand_column::kNq,               false, R::Nq},
    {"4a. Unit Skin Friction",                        kStress,     "DataEdit11", "DataEdit12", sand_column::kUserSkinFriction, false, R::UserSpecified},
    {"4b. Unit End Bearing",                          kStress,     "DataEdit13", "DataEdit14", sand_column::kUserEndBearing,   false, R::UserSpecified},
    {"5. Qc from Cone Penetration Data",              kStress,     "DataEdit15", "DataEdit16", sand_column::kQc,               false, R::Qc},
};

// The order is the page order; each item's column member, not its position, picks the table
// column, so clay items visit columns 0, 1, 2, 6, 7, 5, 3, 4.
constexpr SoilDataItem kClayItems[] = {
    {"1. Effective Unit Weight",         kUnitWeight, "DataEdit17", "DataEdit20", clay_column::kUnitWeight,         false, R::Always},
    {"2. Undrained Shear Strength",      kStress,     "DataEdit18", "DataEdit21", clay_column::kUndrainedStrength,  false, R::Always},
    {"3. Remolded Shear Strength",       kStress,     "DataEdit19", "DataEdit22", clay_column::kRemoldedStrength,   false, R::Remolded},
    {"4a. Unit Skin Friction",           kStress,     "DataEdit27", "DataEdit30", clay_column::kUserSkinFriction,   false, R::UserSpecified},
    {"4b. Unit End Bearing",             kStress,     "DataEdit28", "DataEdit31", clay_column::kUserEndBearing,     false, R::UserSpecified},
    {"5. Qc from Cone Penetration Data", kStress,     "DataEdit23", "DataEdit25", clay_column::kQc,                 false, R::Qc},
    {"6a. Plasticity Index, PI(%)",      "",          "DataEdit24", "DataEdit26", clay_column::kPlasticityIndex,    false, R::IcpMtd},
    {"6b. Yield STress Ratio, YSR",      "",          "DataEdit29", "DataEdit32", clay_column::kYieldStressRatio,   false, R::IcpMtd},
};

// Silt lists no column 5 to 7 items, so Store never writes those cells of a silt table; its Ko is
// always enabled, unlike sand's.
constexpr SoilDataItem kSiltItems[] = {
    {"1. Effective Unit Weight",                     kUnitWeight, "DataEdit33", "DataEdit34", silt_column::kUnitWeight,        false, R::Always},
    {"",                                             "",          "DataEdit35", "DataEdit37", silt_column::kFrictionAngle,     false, R::FrictionAngle},
    {"",                                             "",          "DataEdit36", "DataEdit38", silt_column::kBlowCount,         true,  R::BlowCounts},
    {"3. Coefficient of Lateral Earth Pressure, Ko", "",          "DataEdit39", "DataEdit40", silt_column::kKo,                false, R::Always},
    {"4. Undrained Shear Strength",                  kStress,     "DataEdit41", "DataEdit43", silt_column::kUndrainedStrength, false, R::Always},
};
// clang-format on

bool Selected(const TProgramData& data, int method) { return data.CapacityMethod(method) == 1; }

// True when at least one of the four CPT-based methods is selected.
bool AnyCptMethod(const TProgramData& data)
{
    return Selected(data, kNgi) || Selected(data, kIcpMtd) || Selected(data, kFugro) || Selected(data, kUwa);
}

} // namespace

// Any type other than kClay or kSilt, including an unknown value, gets the sand page.
std::span<const SoilDataItem> SoilDataItems(int soilType)
{
    switch (soilType) {
    case kClay:
        return kClayItems;
    case kSilt:
        return kSiltItems;
    default:
        return kSandItems;
    }
}

// Rounding comes before the clamp: 12.5 gives 12, 13.5 gives 14, and -3.5 gives -4.
int BlowCountFromEntry(long double value)
{
    // Within the field's limits; a half above the largest integer rounds up
    // past it and is taken as the largest.
    const long double rounded = std::clamp(RoundHalfEven(value), kBlowCountMin, kBlowCountMax);
    return static_cast<int>(rounded);
}

// Tested in the order API, USACE, Revised Lambda, and the first selected one names the section:
// with USACE and Revised Lambda both selected, the USACE texts are shown. With none of them
// selected, the API texts come back disabled.
SandSection3 SandSection3For(const TProgramData& data)
{
    const QString apiKo1 = QStringLiteral("(API recommends Ko=1 for full displacement");
    const QString apiKo2 = QStringLiteral("piles and Ko=0.8 for open ended pipe piles)");
    const QString lambdaToo = QStringLiteral("(Ko also used for Lambda Method)");
    if (Selected(data, kApi))
        return {QStringLiteral("3. Data for API Computation Method"), lambdaToo, apiKo1, apiKo2, true};
    if (Selected(data, kUsace))
        return {QStringLiteral("3. Data for USACE Computation Method"), lambdaToo,
                QStringLiteral("(USACE recommends Ko=1.25 for compression"),
                QStringLiteral("and Ko=0.5 to 0.7 for tension)"), true};
    if (Selected(data, kRevisedLambda))
        return {QStringLiteral("3. Data for Revised Lambda Computation Method"),
                QStringLiteral("(Not used in other methods)"), apiKo1, apiKo2, true};
    return {QStringLiteral("3. Data for API Computation Method"), lambdaToo, apiKo1, apiKo2, false};
}

QString SoilDataCaption(int layerNumber)
{
    return QStringLiteral("Data for Layer ") + QString::number(layerNumber);
}

// Throws before reading anything when the row is outside D. Blow counts are read as integers and
// held as long double in the same array as the other values.
TSoilDataModel::TSoilDataModel(TProject& project, int layer) : project_(project), layer_(layer)
{
    TGridTable& layers = *project_.Tables().D;
    if (layer < 0 || layer >= layers.RowCount())
        throw EGridError(QStringLiteral("Soil layer %1 does not exist").arg(layer + 1));
    soilType_ = layers.Cell(kSoilTypeColumn, layer).AsInteger();
    const TGridTable& data = Data();
    for (const SoilDataItem& item : Items())
        for (int row : {kTopRow, kBottomRow}) {
            const TData cell = data.Cell(item.column, row);
            Slot(item.column, row) = item.blowCount ? cell.AsInteger() : cell.AsFloat();
        }
    // Sand and silt both keep blow counts in column 2, so one test serves both. Top 0 and bottom
    // 15 chooses blow counts. Clay leaves the flag false.
    if (soilType_ != kClay)
        usesBlowCounts_ = data.Cell(sand_column::kBlowCount, kTopRow).AsInteger() != 0 ||
            data.Cell(sand_column::kBlowCount, kBottomRow).AsInteger() != 0;
}

TGridTable& TSoilDataModel::Data() const
{
    // Looked up on each call, so it always returns the table the row holds at that moment; a row
    // without one throws.
    TGridTable* data = project_.Tables().D->Cell(kLayerDataColumn, layer_).AsTable();
    if (!data)
        throw EGridError(QStringLiteral("Soil layer %1 has no data table").arg(layer_ + 1));
    return *data;
}

long double& TSoilDataModel::Slot(int column, int row)
{
    // values_ has eight columns, enough for column index 7; a column above 7 or a row above 1
    // makes at() throw std::out_of_range.
    return values_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

long double TSoilDataModel::Value(const SoilDataItem& item, int row) const
{
    return values_.at(static_cast<std::size_t>(item.column)).at(static_cast<std::size_t>(row));
}

QString TSoilDataModel::ValueText(const SoilDataItem& item, int row) const
{
    return FormatGeneral(Value(item, row), kCellDigits);
}

void TSoilDataModel::SetValue(const SoilDataItem& item, int row, long double value)
{
    Slot(item.column, row) = value;
}

// Reads the project's current method selection and pile type on each call, so a change there shows
// at once without reloading the model.
bool TSoilDataModel::Enabled(SoilDataRule rule) const
{
    const TProgramData& data = project_.Data();
    switch (rule) {
    case R::Always:
        return true;
    case R::FrictionAngle:
        return !usesBlowCounts_;
    case R::BlowCounts:
        return usesBlowCounts_;
    case R::SandKo:
        return SandSection3For(data).enabled;
    case R::Nq:
        return Selected(data, kApi);
    case R::UserSpecified:
        return Selected(data, kUserSpecified);
    case R::Qc:
        return AnyCptMethod(data);
    case R::Remolded:
        return data.PileType == 1;
    case R::IcpMtd:
        return Selected(data, kIcpMtd);
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

void TSoilDataModel::Store()
{
    TGridTable& data = Data();
    bool changed = false;
    for (const SoilDataItem& item : Items())
        for (int row : {kTopRow, kBottomRow}) {
            const TData cell = data.Cell(item.column, row);
            const long double value = Value(item, row);
            // |= rather than || so that every cell is still assigned after the first change is
            // found.
            changed |=
                item.blowCount ? AssignInteger(cell, BlowCountFromEntry(value)) : AssignFloat(cell, value);
        }
    // Runs after the item loop, so the cleared input overwrites whatever the page held for it.
    // With the friction angle chosen, a typed blow count of 20 is first written, then set to 0 in
    // both rows.
    if (soilType_ != kClay)
        for (int row : {kTopRow, kBottomRow}) {
            if (usesBlowCounts_)
                changed |= AssignFloat(data.Cell(sand_column::kFrictionAngle, row), 0.0L);
            else
                changed |= AssignInteger(data.Cell(sand_column::kBlowCount, row), 0);
        }
    // Cells that already held their values leave the project's changed flag as it was.
    if (changed)
        project_.SetChanged(true);
}

} // namespace kestro
