#pragma once
// TGraphPlot: the data of one graph, without any drawing: named curves of
// (x, y) points, optional soil-layer bands, the title, axis captions with
// unit codes and the display settings the graph window and the painter read.
//
// Unit codes in XUnits and YUnits are expanded by the graph's Units: F lbs
// or kN, F1 kips or kN, F2 tons or kN, L in or m, L1 in or mm, L2 ft or m
// ("F1/L2^2" reads kips/ft^2 or kN/m^2); in Dimensions they show as written.

#include "GraphLine.h"
#include "UnitSystem.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestro {

class TGraphPlot {
public:
    TGraphPlot() = default;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    QString CurveName = QStringLiteral("Curve #"); // prefix of default curve names
    QString Caption; // graph title
    bool CaptionOnTop = true;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowFontWidth = true; // Font Size and Line Width menus offered
    int Markers = 1; // a marker every this many points; 0 never
    int SizeFont = 10; // text size factor in tenths
    int LegendFont = 11;
    int WidthLine = 1;
    QString XCaption, YCaption;
    QString XUnits, YUnits; // unit codes
    // x axis at the top and y growing downwards (depth graphs); otherwise x
    // at the bottom and y upwards.
    bool XOnTop = true;
    // Default names of the curves, by position.
    QStringList DefaultLineNames;

    UnitSystem Units() const { return units_; }
    // A code above 3 is 3 (Dimensions), below 1 is 1 (English).
    void SetUnits(int code) { units_ = ClampUnitSystem(code); }
    void SetUnits(UnitSystem system) { units_ = system; }

    // Curves: new ones are appended with as many points as the first curve
    // has, surplus ones freed from the end; never fewer than 0.
    int CurveCount() const { return static_cast<int>(curves_.size()); }
    void SetCurveCount(int count);
    // Points of the first curve (0 without curves).
    int PointCount() const;
    // Sets the number of points of every curve (new points are (0, 0)).
    void SetPointCount(int count);
    // Curve i, band i, point j of curve i; an index outside raises std::out_of_range.
    TLine& Curve(int i) const;
    TFloatPoint& Point(int curve, int point) const;

    // Soil-layer bands, handled like the curves.
    int BandCount() const { return static_cast<int>(bands_.size()); }
    void SetBandCount(int count);
    void SetBandPointCount(int count);
    TLine& Band(int i) const;

    // The line's name when set, else the default name of its position when
    // there is one, else CurveName followed by its number ("Curve #3").
    QString DisplayName(const TLine& line) const;

    // The expanded unit codes, and the axis titles: the caption followed by
    // " (" units ")" when there are units.
    QString XUnitsText() const;
    QString YUnitsText() const;
    QString XTitle() const;
    QString YTitle() const;

private:
    using Lines = std::vector<std::unique_ptr<TLine>>;
    void Resize(Lines& lines, int count);
    static void ResizePoints(Lines& lines, int count);

    Lines curves_;
    Lines bands_;
    UnitSystem units_ = UnitSystem::English;
};

} // namespace kestro
