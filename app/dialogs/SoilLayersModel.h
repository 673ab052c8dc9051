#pragma once
// TSoilLayersModel: what the soil layers window does to the project, without
// a screen. The layers are the rows of the project's table D (column 0 the
// soil type, 1 the depth at the bottom, 2 the layer data table, 3 and 4 the
// limits of side friction and end bearing, 5 and 6 the reduction factors);
// the model reads and writes them in place, so every value a field accepts
// is in the project at once and nothing waits for a later store.
//
// The project keeps at least one layer (the project data file and the
// engine need the bottom of the last one) and at most kMaxSoilLayers.
//
//   TSoilLayersModel layers(project);
//   layers.Refresh();                            // on entering the window
//   layers.SetValue(0, LayerField::Depth, 20);   // a field was left
//   layers.ChangeType(0, kSilt);                 // values carried over
//   layers.SetCurrentLayer(1);
//   layers.Insert();                             // a fresh sand layer at 2

#include "Project.h"
#include "SoilDataColumns.h"
#include "UnitSystem.h"

#include <QString>
#include <QStringList>

namespace kestro {

// The value fields of a layer row, in grid order (grid columns 2 to 6).
enum class LayerField : int {
    Depth = 0, // depth at the bottom of the layer, ft or m
    MaxSideFriction, // lb/ft^2 or kPa, 0: no limit
    MaxEndBearing, // lb/ft^2 or kPa, 0: no limit
    SideFactor, // reduction/resistance factor on side friction
    EndFactor, // reduction/resistance factor on end bearing
};
inline constexpr int kLayerFieldCount = 5;

// The column of D a field shows.
int LayerTableColumn(LayerField field);

// The layer grid: seven columns (the Edit Layer button, the soil type, the
// five value fields) under two heading lines.
inline constexpr int kLayerGridColumns = 7;
inline constexpr int kLayerGridFirstField = 2; // grid column of LayerField::Depth
// Column widths are given for a grid this wide and scaled to the real width.
inline constexpr int kLayerGridDesignWidth = 817;
inline constexpr int kLayerGridHeight = 186;
inline constexpr int kLayerGridRowHeight = 25;

// Heading line 0 or 1 of a grid column, blanks included; the unit line of
// the depth and the two limits follows the unit system.
QString LayerGridHeading(int column, int line, UnitSystem system);
// The width of a grid column for a grid gridWidth pixels wide.
int LayerGridColumnWidth(int column, int gridWidth);

// Silt is offered only for a project computed by USACE alone, the one
// method that has silt.
bool SiltAllowed(const TProgramData& data);

// The items of a layer's soil type list: "Sand", "Clay", and "Silt" when
// silt is allowed or the layer already is silt (its item must exist).
QStringList SoilTypeItems(bool siltAllowed, int soilType);

// The question before a layer is deleted (layer numbered from 1).
QString DeleteLayerQuestion(int layerNumber);

class TSoilLayersModel {
public:
    explicit TSoilLayersModel(TProject& project);

    TProject& Project() const { return project_; }

    // On entering the window: whether silt is allowed is decided afresh and
    // the first layer becomes the current one.
    void Refresh();
    bool SiltAllowed() const { return siltAllowed_; }

    int LayerCount() const;
    int SoilType(int layer) const; // layers numbered from 0
    QStringList TypeItems(int layer) const;
    // The item of the type list that shows the layer's type.
    int TypeItem(int layer) const;

    long double Value(int layer, LayerField field) const;
    // The text a field shows: the general format with 8 significant digits.
    QString ValueText(int layer, LayerField field) const;
    // Writes a value the user entered; the project counts as changed when it
    // differs from the stored one.
    void SetValue(int layer, LayerField field, long double value);

    // A new soil type for a layer: its data table is replaced by a fresh one
    // of the new type, which keeps the unit weight and the user-specified
    // unit skin friction and end bearing; sand and silt also share friction
    // angle, blow counts and Ko, clay and silt the undrained shear strength.
    // The same type again changes nothing. The layer becomes current.
    void ChangeTypeItem(int layer, int item);
    void ChangeType(int layer, int soilType);

    // The layer whose control was used last (from 0); Insert and Delete act
    // on it.
    int CurrentLayer() const { return current_; }
    void SetCurrentLayer(int layer);

    bool CanAdd() const;
    bool CanInsert() const;
    bool CanDelete() const; // never the last layer

    // A sand layer at the bottom: depth and limits 0, factors 1, a fresh
    // sand data table.
    void Add();
    // The same new layer at the current layer's place; the layers from there
    // on move down one row with all their values and data.
    void Insert();
    // Deletes the current layer (the layers below move up) after the
    // question, when confirm is set, was answered Yes. Returns whether it
    // was deleted. The last layer becomes current when the current one no
    // longer exists.
    bool Delete(bool confirm);

private:
    TGridTable& Layers() const;
    void CheckLayer(int layer) const;
    void LayersChanged();

    TProject& project_;
    bool siltAllowed_ = false;
    int current_ = 0;
};

} // namespace kestro
