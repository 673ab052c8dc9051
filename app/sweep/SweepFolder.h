#pragma once
// The private folder of a sweep, shared by the two programs that make it:
// kestro-render writes the variants' projects and the plan there, kestro
// runs them in its worker processes and writes their statuses, and
// kestro-render then reads the results into the chart and its CSV.
//
// Plan file: a first line "units", TAB and the unit system code of the base
// project (1 English, 2 SI); then one line per variant in plan order, fields separated by TAB:
// number, outside diameter, total length (empty when not swept), the label,
// the project data file name. Status file, one line per variant: number,
// run status, the reason of a failed run (one line). Both in UTF-8 with LF.

#include "SweepPlan.h"

#include <QString>
#include <map>

namespace kestro {

inline const QString kSweepPlanFile = QStringLiteral("sweep-plan.txt");
inline const QString kSweepStatusFile = QStringLiteral("sweep-status.txt");

struct SweepRun {
    int status = -1; // -1: no status reported (the run did not finish)
    QString message;
};

// Writes one project per variant into `folder` (each with the base
// project's CPT points beside it) and the plan file. The base project is
// read, never written. Returns why it could not be done, else an empty text.
QString WriteSweepVariants(const QString& baseProject, const std::vector<SweepVariant>& plan,
                           const QString& folder);

// Reads the plan file of a folder; `english` tells the base project's units.
// Nothing when it is missing or damaged.
std::optional<std::vector<SweepVariant>> ReadSweepPlan(const QString& folder, bool* english = nullptr);

// The statuses by variant number; missing numbers did not finish.
std::map<int, SweepRun> ReadSweepStatuses(const QString& folder);

} // namespace kestro
