/*
 * Copies the pile fields of the project model into a profile input and, for each row of layer
 * table D in row order, the soil type and bottom depth; the project is only read.
 */
#include "ProfileInput.h"

#include "Project.h"
#include "ProjectFileLayout.h"

namespace kestro {

TProfileInput ProfileInputOf(const TProject& project)
{
    const TProgramData& data = project.Data();
    TProfileInput input;
    input.Units = data.UnitSystem;
    input.Circular = data.Circular;
    input.OuterDiameter = data.OuterDiameter;
    input.NcPerimeter = data.NcPerimeter;
    input.StickupLength = data.StickupLength;
    input.TotalLength = data.TotalLength;
    input.TaperAngle = data.TaperAngle;
    // Table D is dereferenced without a check, so the project must hold it.
    const TGridTable& soil = *project.Tables().D;
    for (int row = 0; row < soil.RowCount(); ++row)
        input.Layers.push_back(
            {soil.Cell(kSoilTypeColumn, row).AsInteger(), soil.Cell(kBottomDepthColumn, row).AsFloat()});
    return input;
}

} // namespace kestro
