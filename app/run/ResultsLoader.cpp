/*
 * Reads a plot data file value by value into the project's graphs, through one Loader per call.
 * Load reads the header, sizes and labels the graphs and names the capacity curves. It then reads
 * the sections in file order. Each read starts where the previous one stopped, so no section can
 * be skipped or reordered. NameCurves must run before ReadCapacities and Combine, because both use
 * the transfer block it finds. A count out of range, an unknown unit code or an unknown method
 * code raises EInOutError, which LoadResults turns into false with ResultCount 0.
 */
#include "ResultsLoader.h"

#include "EngineLimits.h"
#include "MessageLayer.h"
#include "ProjectFileLayout.h"
#include "ResultCurves.h"
#include "ResultGraphLabels.h"
#include "RunMessages.h"
#include "SectionRules.h"
#include "WordReader.h"
#include "WordReaderMessages.h"

#include <QLocale>

namespace kestro {

namespace {

// Load steps of the load-transfer analysis: load-distribution curves and
// load-settlement points (the curves start at the origin, so 10 points).
constexpr int kLoadSteps = 9;
constexpr int kSettlementPoints = kLoadSteps + 1;
// Points of every t-z curve.
constexpr int kTZPoints = 10;
constexpr int kCombinedCurves = 3;

// Band fills of the soil-layer strip by soil type.
constexpr long double kSandFill = 7.0L;
constexpr long double kClayFill = 1.0L;
constexpr long double kNoFill = 0.0L;

[[noreturn]] void Invalid() { throw EInOutError(QString::fromLatin1(word_reader_messages::kIncomplete)); }

// Curves of `count` lines of `points` points, every point (0, 0).
void Size(TGraphPlot& graph, int count, int points)
{
    graph.SetCurveCount(count);
    // Emptying the curves before sizing them lets every point start at (0, 0) instead of keeping
    // values from an earlier load.
    graph.SetPointCount(0);
    graph.SetPointCount(points);
}

bool HasPoints(const TGraphPlot& graph)
{
    for (int i = 0; i < graph.CurveCount(); ++i)
        if (graph.Curve(i).PointCount() > 0)
            return true;
    return false;
}

class Loader {
public:
    Loader(TProject& project, TWordReader& in) :
      project_(project), d_(project.Data()), g_(project.Graphs()), in_(in)
    {
    }

    void Load()
    {
        // Cleared before anything is read, so a file that fails before its transfer block is
        // complete leaves no count from an earlier load.
        d_.ResultCount = 0;
        const int blocks = Count(kMethodCount);
        const int depths = Count(kMaxResultDepths);
        const int unitCode = in_.ReadInteger();
        // Any unit code other than those of English and SI ends the reading; the checked code is
        // then taken directly as the UnitSystem value.
        if (unitCode != UnitSystemCode(UnitSystem::English) && unitCode != UnitSystemCode(UnitSystem::SI))
            Invalid();
        units_ = static_cast<UnitSystem>(unitCode);
        method_ = in_.ReadInteger();
        // A load-transfer method code that has no curve name ends the reading.
        if (ResultCurveName(method_).isEmpty())
            Invalid();
        // The units must be known before sizing, because SizeGraphs labels the graphs and sets
        // their units. The curves must also exist before NameCurves writes their names.
        SizeGraphs(blocks, depths);
        const std::vector<int> methods = NameCurves(blocks);
        if (d_.Circular) // the perimeter of the section, not an edit of the user
            d_.NcPerimeter = CircularPerimeter(d_.OuterDiameter);
        ReadCapacities(methods, depths);
        // Combine copies points that ReadCapacities has just read, so it must come after it.
        Combine(depths);
        ReadTZCurves(g_.pltTZcurves, kMaxTZCurves);
        ReadLoadDistribution(depths);
        ReadLoadSettlement();
        // Extra t-z curves: a file without the section (no depth listed) has none.
        if (d_.PrintTZCurves == 1 && in_.HasMoreValues())
            ReadTZCurves(g_.PltExtraTZ, kMaxTZPrintDepths);
        else
            g_.PltExtraTZ.SetCurveCount(0);
        // Bands come last because AddLayerBands skips graphs without points, which is only known
        // once every section has been read.
        AddLayerBands();
    }

private:
    int Count(int limit)
    {
        const int count = in_.ReadInteger();
        // Zero is accepted: a count of 0 leaves its graphs without curves or without points.
        if (count < 0 || count > limit)
            Invalid();
        return count;
    }

    void SizeGraphs(int blocks, int depths)
    {
        for (TGraphPlot* graph : {&g_.pltSkin, &g_.pltUSkin, &g_.pltTip, &g_.pltTotal})
            Size(*graph, blocks, depths);
        Size(g_.pltLoad, kLoadSteps, depths);
        Size(g_.pltCombine, kCombinedCurves, depths);
        Size(g_.pltAxial, 1, kSettlementPoints);
        Size(g_.PltQw, 1, kSettlementPoints);
        const bool tension = d_.LoadDirection != 0;
        LabelResultGraphs(g_, units_, tension);
        for (TGraphPlot* graph : g_.Results())
            graph->SetUnits(units_);
        g_.pltCombine.Curve(0).Name = QStringLiteral("Skin Friction");
        // Under tension the tip column of each capacity row holds the self weight, hence the other
        // name.
        g_.pltCombine.Curve(1).Name =
            tension ? QStringLiteral("Self Weight") : QStringLiteral("Tip Resistance");
        g_.pltCombine.Curve(2).Name = QStringLiteral("Total Capacity");
        g_.pltAxial.Curve(0).Name = ResultCurveName(method_);
    }

    // Names the capacity curves by their methods and finds the block of the
    // load-transfer method.
    std::vector<int> NameCurves(int blocks)
    {
        // Without a method list that fits, the blocks cannot be named, so reading stops.
        const std::optional<std::vector<int>> methods = PlottedMethods(d_, blocks);
        if (!methods)
            Invalid();
        for (int i = 0; i < blocks; ++i) {
            const QString name = ResultCurveName(methods->at(static_cast<std::size_t>(i)));
            for (TGraphPlot* graph : {&g_.pltSkin, &g_.pltUSkin, &g_.pltTip, &g_.pltTotal})
                graph->Curve(i).Name = name;
            // For example, methods FHWA then API with method_ set to the API code give
            // transferBlock_ 1. A method_ that is not among the blocks leaves it at -1, which
            // means no result lists and an empty combined plot.
            if (methods->at(static_cast<std::size_t>(i)) == method_)
                transferBlock_ = i;
        }
        return *methods;
    }

    void ReadCapacities(const std::vector<int>& methods, int depths)
    {
        for (int i = 0; i < static_cast<int>(methods.size()); ++i) {
            for (int j = 0; j < depths; ++j) {
                // Each row is five reals in this order; every graph takes its value as x and the
                // depth as y.
                const long double depth = in_.ReadReal();
                const long double skin = in_.ReadReal();
                const long double tip = in_.ReadReal(); // the self weight under tension
                const long double total = in_.ReadReal();
                const long double unitSkin = in_.ReadReal();
                g_.pltSkin.Point(i, j) = {skin, depth};
                g_.pltTip.Point(i, j) = {tip, depth};
                g_.pltTotal.Point(i, j) = {total, depth};
                g_.pltUSkin.Point(i, j) = {unitSkin, depth};
                if (i == transferBlock_) {
                    const auto at = static_cast<std::size_t>(j);
                    d_.ResultDepth.at(at) = depth;
                    d_.ResultUnitSkinFriction.at(at) = unitSkin;
                    d_.ResultTipResistance.at(at) = tip;
                }
            }
            // ResultCount is set only after the block's last row has been read.
            if (i == transferBlock_)
                d_.ResultCount = depths;
        }
    }

    // The combined plot shows the curves of the load-transfer method; it
    // stays empty when that method has no block.
    void Combine(int depths)
    {
        if (transferBlock_ < 0) {
            // Leaves all three combined curves without points.
            g_.pltCombine.SetPointCount(0);
            return;
        }
        for (int j = 0; j < depths; ++j) {
            g_.pltCombine.Point(0, j) = g_.pltSkin.Point(transferBlock_, j);
            g_.pltCombine.Point(1, j) = g_.pltTip.Point(transferBlock_, j);
            g_.pltCombine.Point(2, j) = g_.pltTotal.Point(transferBlock_, j);
        }
    }

    void ReadTZCurves(TGraphPlot& graph, int limit)
    {
        // Each curve is a number, a point count, a depth and then ten t, z pairs. The number and
        // count are read only to keep the position.
        const int count = Count(limit);
        Size(graph, count, kTZPoints);
        const QString unit = units_ == UnitSystem::English ? QStringLiteral(" ft") : QStringLiteral(" m");
        for (int i = 0; i < count; ++i) {
            in_.ReadInteger(); // curve number
            in_.ReadInteger(); // points, always 10
            const double depth = static_cast<double>(in_.ReadReal());
            // The depth becomes the curve's name in its shortest form; for example, 12.5 in
            // English units gives "12.5 ft".
            graph.Curve(i).Name = QString::number(depth, 'g', QLocale::FloatingPointShortest) + unit;
            for (int k = 0; k < kTZPoints; ++k) {
                TFloatPoint& p = graph.Point(i, k);
                p.y = in_.ReadReal(); // t
                p.x = in_.ReadReal(); // z
            }
        }
    }

    void ReadLoadDistribution(int depths)
    {
        for (int i = 0; i < kLoadSteps; ++i)
            for (int j = 0; j < depths; ++j) {
                TFloatPoint& p = g_.pltLoad.Point(i, j);
                p.y = in_.ReadReal(); // depth from the pile head
                p.x = in_.ReadReal(); // load
                // The movement must still be read, or every later value would be taken from the
                // wrong position.
                in_.ReadReal(); // movement, not shown
            }
    }

    void ReadLoadSettlement()
    {
        // Both curves start at the origin. The file gives only the nine load steps, each as the
        // head load and its settlement, then the tip resistance and its settlement.
        g_.pltAxial.Point(0, 0) = {};
        g_.PltQw.Point(0, 0) = {};
        for (int k = 1; k <= kLoadSteps; ++k) {
            TFloatPoint& top = g_.pltAxial.Point(0, k);
            top.x = in_.ReadReal();
            top.y = in_.ReadReal();
            TFloatPoint& tip = g_.PltQw.Point(0, k);
            tip.x = in_.ReadReal();
            tip.y = in_.ReadReal();
        }
    }

    void AddLayerBands()
    {
        const TGridTable& soil = *project_.Tables().D;
        for (TGraphPlot* graph :
             {&g_.pltUSkin, &g_.pltSkin, &g_.pltTip, &g_.pltTotal, &g_.pltLoad, &g_.pltCombine}) {
            // A graph without points gets no bands; for example, the combined plot when the
            // load-transfer method has no block.
            if (!HasPoints(*graph)) {
                graph->SetBandCount(0);
                continue;
            }
            // One band per soil-table row, each with a single point: y is the layer's bottom depth
            // and x is the fill for its soil type.
            graph->SetBandCount(soil.RowCount());
            graph->SetBandPointCount(1);
            for (int i = 0; i < soil.RowCount(); ++i) {
                TLine& band = graph->Band(i);
                TFloatPoint& p = band.Points.front();
                p.y = soil.Cell(kBottomDepthColumn, i).AsFloat();
                switch (soil.Cell(kSoilTypeColumn, i).AsInteger()) {
                case kSand:
                    band.Name = QStringLiteral(" SAND ");
                    p.x = kSandFill;
                    break;
                case kClay:
                    band.Name = QStringLiteral(" CLAY ");
                    p.x = kClayFill;
                    break;
                default:
                    // Rows of other types are named by their one-based row; for example, the third
                    // row gives "LAYER 3".
                    band.Name = QStringLiteral("LAYER ") + QString::number(i + 1);
                    p.x = kNoFill;
                }
            }
        }
    }

    TProject& project_;
    TProgramData& d_;
    ProjectGraphs& g_;
    TWordReader& in_;
    UnitSystem units_ = UnitSystem::English;
    int method_ = 0;
    int transferBlock_ = -1; // the block of the load-transfer method; -1 none
};

} // namespace

bool LoadResults(TProject& project, const QString& plotFile, bool reportErrors)
{
    try {
        // Only EInOutError is caught here; other exceptions raised while reading pass to the
        // caller.
        TWordReader in(plotFile);
        Loader(project, in).Load();
        return true;
    } catch (const EInOutError&) {
        // Results of a file not read whole are no results.
        project.Data().ResultCount = 0;
        if (reportErrors)
            ShowInformation(QString::fromLatin1(run_messages::kResultsUnreadable));
        return false;
    }
}

} // namespace kestro
