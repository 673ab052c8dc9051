#pragma once
// The tables of the project's tabular input, as the main window declares
// them: the soil layers D (each row owning the layer data table of its soil
// type), the three layer data templates, the depths for extra t-z curves,
// the soil profile, the cross-section areas along the pile and the spare
// clay template.

#include "Table.h"

#include <array>
#include <memory>

namespace kestro {

struct ProjectTables {
    // Templates first: the layer data column of D finds them by Identifier.
    std::unique_ptr<TGridTable> tblDataSand;
    std::unique_ptr<TGridTable> tblDataClay;
    std::unique_ptr<TGridTable> tblDataSilt;
    std::unique_ptr<TGridTable> tblClay2;
    std::unique_ptr<TGridTable> D;
    std::unique_ptr<TGridTable> TblTZDepth;
    std::unique_ptr<TGridTable> SoilProfile;
    std::unique_ptr<TGridTable> Sectionaldata;

    // Destroys D before its templates.
    ~ProjectTables();

    // The eight tables, templates first.
    std::array<TGridTable*, 8> All() const;
};

// The tables with their columns, each sized to its MinRows.
std::unique_ptr<ProjectTables> BuildProjectTables();

} // namespace kestro
