#pragma once
// The soil-pile profile ("Elevation View") in model units: the pile's
// outline against the soil layers, to scale, in feet (English) or metres
// (SI); x runs across the pile (0 on its axis), depth downwards from the
// ground. Arithmetic only: the painter draws it (SoilProfilePainter.h), the
// profile window and the printer lay it out on their pages.

#include "UnitSystem.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kestro {

// What the profile is drawn from: the pile of the project model and the
// soil type and bottom depth of each layer of the layer table, top down.
struct TProfileInput {
    UnitSystem Units = UnitSystem::English;
    bool Circular = true;
    long double OuterDiameter = 0.0L; // in / mm
    long double NcPerimeter = 0.0L; // in / mm
    long double StickupLength = 0.0L; // ft / m
    long double TotalLength = 0.0L; // ft / m
    long double TaperAngle = 0.0L; // degrees
    struct Layer {
        int SoilType = 1; // 1 sand, 2 clay, 3 silt
        long double Bottom = 0.0L; // ft / m
    };
    std::vector<Layer> Layers;
};

struct TProfileLayer {
    int SoilType; // 1 sand, 2 clay, 3 silt
    double Top; // the bottom of the layer above; 0 for the first
    double Bottom;
};

// A quadrilateral of the outline, corners in order round it: (x, depth).
using TOutlineQuad = std::array<QPointF, 4>;

struct TProfileExtents {
    double XMin = 0.0;
    double XMax = 0.0;
    double DepthMin = 0.0;
    double DepthMax = 0.0;

    double Width() const { return XMax - XMin; }
    double Depth() const { return DepthMax - DepthMin; }
};

struct TSoilPileProfile {
    std::vector<TProfileLayer> Layers;
    std::vector<TOutlineQuad> Outline;
    // Of the outline's corners, the deepest raised to the last layer's
    // bottom, all four times 1.05; zero without layers.
    TProfileExtents Extents;
};

// The pile's drawn width in ft / m: the outer diameter of a circular pile,
// a quarter of the perimeter of a non-circular one (the square of that
// perimeter), from in / mm. The section the project uses decides, so a
// diameter left over from a circular section never widens a non-circular pile.
double PileDrawnWidth(const TProfileInput& input);

// The outline (one quadrilateral: the head -StickupLength, the tip
// TotalLength - StickupLength deep, the tip narrowed by TotalLength x
// tan(TaperAngle) on each side, down to a point where the taper would cross
// it) and the extents. A profile without layers has no outline: only the
// background is drawn.
TSoilPileProfile BuildSoilPileProfile(const TProfileInput& input);

// The extents of a page of width x height pixels: one unit the same size
// across and down. With r = (width / height) / (x extent / depth extent),
// both x extents are multiplied by r when r >= 1, else both depth extents
// divided by r (r is 1 when an extent is empty). Nothing when the page has
// no area or the result cannot be drawn (no depth range, a scale that is not
// finite): the window then draws no profile and shows no depth.
std::optional<TProfileExtents> FitProfileToPage(const TProfileExtents& extents, QSize page);

// Model to page pixels for fitted extents: row = height x (depth - depth
// minimum) / depth extent; across the pile the same scale, x = 0 in the
// middle of the page. Precondition: extents from FitProfileToPage.
class TProfileMapping {
public:
    TProfileMapping(const TProfileExtents& fitted, QSize page);
    double Row(double depth) const;
    double Column(double x) const;
    QPointF ToPixel(const QPointF& model) const { return {Column(model.x()), Row(model.y())}; }
    // The depth at a pixel row.
    double DepthAt(double row) const;

private:
    TProfileExtents extents_;
    QSize page_;
    double scale_; // pixels per model unit
};

// A layer's text: "depth= " top " - " bottom and the soil's name, "; Sand",
// "; Clay" or "; Silt" (a type without a name: the depths alone).
QString ProfileLayerLabel(const TProfileLayer& layer);

// The window caption's depth: "  Depth: " and the depth with one decimal.
QString ProfileDepthCaption(double depth);

} // namespace kestro
