#pragma once
// TSoilDataModel: what the soil data dialog does with the data table of one
// soil layer (column 2 of the project's table D; row 0 the top of the layer,
// row 1 its bottom), without a screen: which fields the layer's soil type
// shows, which of them the chosen methods use, the working copy of the
// values and their store.
//
//   TSoilDataModel soil(project, 0);             // the first layer
//   for (const SoilDataItem& item : soil.Items())
//       show(item, soil.Value(item, kTopRow), soil.Enabled(item.rule));
//   soil.SetValue(item, kBottomRow, 12.5);        // what the user typed
//   soil.SetUsesBlowCounts(true);
//   soil.Store();                                // blow counts rounded, angles cleared

#include "Project.h"
#include "SoilDataColumns.h"

#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace kestro {

// What a field of the dialog is used by, and so when it is enabled.
enum class SoilDataRule {
    Always,
    FrictionAngle, // the friction angle is the chosen input (sand, silt)
    BlowCounts, // the blow counts are the chosen input (sand, silt)
    SandKo, // Ko of sand: API RP 2A, USACE or Revised Lambda selected
    Nq, // API RP 2A selected
    UserSpecified, // the user-specified load-transfer method selected
    Qc, // any of the CPT-based methods NGI, ICP/MTD, Fugro, UWA selected
    Remolded, // a steel pipe pile (pile type 1): the soil plug's inner friction
    IcpMtd, // ICP/MTD selected
};

// One value of a layer: a field for the top and one for the bottom.
struct SoilDataItem {
    const char* caption; // the label's caption; empty: the item's option button labels it
    const char* units; // units code of the label ("F/L2^3"), empty without units
    const char* topField; // object names of the two fields
    const char* bottomField;
    int column; // column of the layer data table
    bool blowCount; // an integer column
    SoilDataRule rule;
};

// The items of a soil type's page, in the page's order.
std::span<const SoilDataItem> SoilDataItems(int soilType);

// A blow count is held as a 32-bit integer: its field accepts that range, and
// an entry is rounded to the nearest integer, halves to even.
inline constexpr long double kBlowCountMin = std::numeric_limits<std::int32_t>::min();
inline constexpr long double kBlowCountMax = std::numeric_limits<std::int32_t>::max();
int BlowCountFromEntry(long double value);

// Section 3 of the sand page: the methods that use Ko (and Nq) name it.
struct SandSection3 {
    QString heading;
    QString note;
    QString koNote1;
    QString koNote2;
    bool enabled = false; // the heading, its notes and the Ko fields
};
SandSection3 SandSection3For(const TProgramData& data);

// "Data for Layer " and the layer number.
QString SoilDataCaption(int layerNumber);

class TSoilDataModel {
public:
    // layer: the layer's row of D, from 0. Loads the layer's values.
    TSoilDataModel(TProject& project, int layer);

    int LayerNumber() const { return layer_ + 1; }
    int SoilType() const { return soilType_; }
    std::span<const SoilDataItem> Items() const { return SoilDataItems(soilType_); }

    long double Value(const SoilDataItem& item, int row) const;
    // The text a field shows: the cell's text, with 8 significant digits
    // like the layer grids and the project data file (a field left as shown
    // keeps the value at its full precision).
    QString ValueText(const SoilDataItem& item, int row) const;
    void SetValue(const SoilDataItem& item, int row, long double value);

    // Sand and silt: which input describes the layer's strength. Loading
    // chooses the blow counts when either of them is not zero.
    bool UsesBlowCounts() const { return usesBlowCounts_; }
    void SetUsesBlowCounts(bool on) { usesBlowCounts_ = on; }

    bool Enabled(SoilDataRule rule) const;

    // Writes every value of the page into the layer's data table, whether
    // its field is enabled or not (blow counts rounded); then the input not
    // chosen is cleared in both rows: the blow counts become 0 with the
    // friction angle chosen, the friction angles 0 with the blow counts.
    // The project counts as changed when a value changed.
    void Store();

private:
    TGridTable& Data() const;
    long double& Slot(int column, int row);

    TProject& project_;
    int layer_;
    int soilType_;
    bool usesBlowCounts_ = false;
    std::array<std::array<long double, 2>, 8> values_ {}; // [column][row]
};

} // namespace kestro
