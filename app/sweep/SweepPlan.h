#pragma once
// The variants of a design chart: the pile of a base project with its
// outside diameter and/or its total length replaced, one project per
// combination of the values asked for.
//
// Values are given as the options of `kestro sweep` take them: a list
// "24,30,36", a range "60:100:10" (first, last, step; the last is included
// when the steps reach it) or both mixed ("24,30:36:3"), in the project's
// own units (in or mm for the diameter, ft or m for the length).

#include <QString>
#include <optional>
#include <vector>

namespace kestro {

class TProject;

// More variants than this are refused: a mistyped step ("1:1000:0.001")
// would otherwise start a million runs.
inline constexpr int kMaxSweepVariants = 1000;

// The values of one option, or the reason they are refused (empty values,
// a word that is not a number, a value not above zero, a range whose step
// is not above zero or whose last value is below its first, a value given
// twice, more than kMaxSweepVariants values). `option` names the option in
// the message ("--od").
struct SweepValues {
    std::vector<double> values;
    QString error;
};
SweepValues ParseSweepValues(const QString& text, const QString& option);

struct SweepVariant {
    int number = 0; // 1-based, in plan order: diameters outside, lengths inside
    std::optional<double> outerDiameter; // in / mm; none: the base project's
    std::optional<double> totalLength; // ft / m; none: the base project's
    QString fileName; // the variant's project data file, without folder
};

// Every combination of the diameters and lengths (an empty list keeps the
// base project's value); at least one list must hold values.
std::vector<SweepVariant> PlanSweep(const std::vector<double>& diameters, const std::vector<double>& lengths);

// "OD 24 in, L 60 ft": the swept values of a variant in the project's units.
QString VariantLabel(const SweepVariant& variant, bool english);

// Applies a variant to the pile of a project (the project's units). The wall
// of a pipe pile keeps its thickness: the inside diameter, and that of the
// enhanced end section, move with the outside diameter. An end section as
// long as the embedded length (none) stays as long as the new one; the
// stick-up is kept. Returns why the variant does not fit the project
// (a diameter for a non-circular pile), else an empty text.
QString ApplyVariant(TProject& project, const SweepVariant& variant);

} // namespace kestro
