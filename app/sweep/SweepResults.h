#pragma once
// The results of a sweep: for each variant its run status and, for a run
// that went through, the ultimate capacity against penetration of every
// selected method, read from the variant's own plot data file.

#include "SweepFolder.h"

#include <QString>
#include <vector>

namespace kestro {

struct CapacityPoint {
    double penetration = 0.0; // ft / m below the ground surface
    double capacity = 0.0; // kip / kN
};

struct MethodCurve {
    QString method; // the curve name of the Total Capacity graph ("FHWA", "API", ...)
    std::vector<CapacityPoint> points; // from the ground surface down to the tip
};

struct VariantResult {
    SweepVariant variant;
    QString label;
    int status = -1; // the run status; -1 when the run did not finish
    QString message; // why it is left out of the chart; empty when it is drawn
    std::vector<MethodCurve> curves; // empty unless the run went through and its results were read whole
};

struct SweepResults {
    bool english = true;
    std::vector<VariantResult> variants;
};

// Reads the results of every planned variant. A variant is drawn only when
// its run reported status 0 and its plot data file, written by that run in
// the sweep's fresh folder, reads whole; every other variant keeps its
// status and the reason it is left out. Nothing when the plan is missing.
std::optional<SweepResults> ReadSweepResults(const QString& folder);

// The CSV of a sweep: a header line, then for each variant and method one
// line per penetration (variant, outside diameter, total length, status,
// method, penetration, ultimate capacity, note); a variant left out has one
// line with its status and the reason in the note. Values as the plot data
// file gives them (penetration 2 decimals, capacity 1), lengths and
// diameters in the project's units, named in the header.
QByteArray SweepCsv(const SweepResults& results);

} // namespace kestro
