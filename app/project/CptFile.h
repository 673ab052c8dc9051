#pragma once
// The CPT data file: the project's cone penetration profile handed to the
// engine, which interpolates qc by depth for the cone methods. Line 1 is
// " 1 " (English) or " 2 " (SI) followed by the point count; then one line
// per point: two blanks, the depth (ft or m), two blanks, qc (ksf or kPa).
//
// Depth and qc are written in scientific notation with seven significant
// digits ("1.500000E+01"); the engine reads them in free format. Three
// digits, as files of earlier versions carry, would put a 0.02 m spacing
// below 10 m into steps and move qc by up to 1 %, and every save and reopen
// would round again.

#include "GraphLine.h"
#include "UnitSystem.h"
#include "WordReader.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kestro {

// What the user is told when a CPT file cannot be read.
inline constexpr const char* kCptReadErrorMessage = "There was an error reading the input CPT file.";

// The points are (qc as x, depth as y), as the MotionInput graph holds them.
struct CptFileContent {
    UnitSystem Units = UnitSystem::English;
    std::vector<TFloatPoint> Points;
};

// One value: a digit, ".", six digits, "E", the exponent's sign and at least
// two digits ("-1.500000E+01", "0.000000E+00"). Locale-free.
QString FormatCptNumber(long double value);

// The whole file. Precondition: at most kMaxCptPoints points (the engine's
// arrays hold no more).
QByteArray FormatCptFile(UnitSystem units, const std::vector<TFloatPoint>& points);

// Reads a CPT data file. A unit flag other than 1 or 2, a point count below
// 0 or above kMaxCptPoints, or a missing or malformed value raises
// EInOutError.
CptFileContent ReadCptFile(TWordReader& in);

// The CPT points converted between unit systems: depth as a length (ft, m),
// qc as a stress (ksf, kPa).
void ConvertCptPoints(std::vector<TFloatPoint>& points, UnitSystem from, UnitSystem to);

} // namespace kestro
