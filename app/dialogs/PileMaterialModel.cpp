/*
 * Moves the pile-material fields between the project and the window. From the pile type it derives
 * whether the section is circular, whether its taper applies, and its computed area. Load clamps
 * the codes and zeroes the fields whose controls are disabled; Store writes the state back.
 */
#include "PileMaterialModel.h"

#include "Project.h"
#include "StoreField.h"

namespace kestro {

void TPileMaterialModel::Load(const TProgramData& data)
{
    fhwa_ = data.CapacityMethod(kFhwa) == 1;
    // A type code outside kSteelPipePile..kTaperedMonotubePile falls back to a steel pipe.
    PileType = data.PileType >= kSteelPipePile && data.PileType <= kTaperedMonotubePile ? data.PileType
                                                                                        : kSteelPipePile;
    // The concrete shape options keep their first state for the other types.
    ConcreteCircular = PileType != kPrecastConcretePile || data.Circular;
    TaperAngle = data.TaperAngle;
    ElasticModulus = data.ElasticModulus;
    AreaMode = data.AreaMode >= kAreaFromSection && data.AreaMode <= kAreaAlongPile ? data.AreaMode
                                                                                    : kAreaFromSection;
    ConstantArea = data.ConstantArea;
    if (!TaperEnabled())
        TaperAngle = 0.0L;
    if (!ConstantAreaEnabled())
        ConstantArea = 0.0L;
}

bool TPileMaterialModel::Circular() const
{
    // H piles are never circular, precast concrete follows its shape option, and every other type
    // is circular.
    if (PileType == kHPile)
        return false;
    if (PileType == kPrecastConcretePile)
        return ConcreteCircular;
    return true;
}

bool TPileMaterialModel::IsTapered(int pileType)
{
    return pileType == kTimberPile || pileType == kRaymondStepTaperPile ||
        pileType == kRaymondUniformTaperPile || pileType == kTaperedMonotubePile;
}

long double TPileMaterialModel::ComputedArea(const TProgramData& data) const
{
    if (!Circular())
        return data.NcTipArea;
    const long double od = data.OuterDiameter;
    const long double id = data.InnerDiameter;
    // E.g. a pipe with OD 24 in and ID 22 in gives pi × (576 − 484) / 4 ≈ 72.3 in^2; a solid 600
    // mm SI pile gives about 282,743 mm^2, or 0.283 m^2 after the division.
    long double area = PileType == kSteelPipePile ? kSectionPi * (od * od - id * id) / 4.0L
                                                  : kSectionPi * od * od / 4.0L;
    if (data.UnitSystem == UnitSystem::SI)
        area /= kSquareMillimetresPerSquareMetre;
    return area;
}

void TPileMaterialModel::Store(TProject& project) const
{
    TProgramData& d = project.Data();
    StoreField(project, d.PileType, PileType);
    StoreField(project, d.Circular, Circular());
    // Reads the FHWA flag from the project at store time, not the one Load remembered.
    StoreField(project, d.TaperAngle, d.CapacityMethod(kFhwa) == 1 ? TaperAngle : 0.0L);
    StoreField(project, d.ElasticModulus, ElasticModulus);
    StoreField(project, d.AreaMode, AreaMode);
    StoreField(project, d.ConstantArea, ConstantArea);
}

} // namespace kestro
