#pragma once
// What a project data file holds, read into plain values before any of it
// reaches the project's tables. A file that ends early or holds a malformed
// value leaves the record filled up to that point; everything after keeps
// the defaults of a new project (a new layer: sand, zeros, factors 1).

#include "ProgramData.h"

#include <array>
#include <vector>

namespace kestro {

struct LayerRecord {
    int SoilType = 1;
    long double BottomDepth = 0.0L;
    long double MaxSideFriction = 0.0L;
    long double MaxEndBearing = 0.0L;
    long double SideFactor = 1.0L;
    long double EndFactor = 1.0L;
    // The layer's data table: row 0 the top, row 1 the bottom, by column.
    std::array<std::array<long double, 8>, 2> Rows {};
};

struct CrossSectionRecord {
    long double Distance = 0.0L; // from the pile head, ft / m
    long double Area = 0.0L; // in^2 / m^2
};

struct ProjectFileRecord {
    TProgramData Data;
    std::vector<LayerRecord> Layers; // one per row of D
    std::vector<long double> TZDepths; // rows of TblTZDepth
    std::vector<CrossSectionRecord> AreaRows; // rows of Sectionaldata
};

} // namespace kestro
