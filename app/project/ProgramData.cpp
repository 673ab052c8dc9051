/*
 * Helpers on the project model: whether the user-specified unit values are needed, unit conversion
 * of the model's own fields, and the clean-up done before a save.
 */
#include "ProgramData.h"

#include "GridUnits.h"

namespace kestro {

bool TProgramData::UsesUserUnitValues() const
{
    // True when the user-specified method is selected for capacity or is the load-transfer method.
    return CapacityMethod(kUserSpecified) != 0 || LoadTransferMethod == kUserSpecified;
}

void TProgramData::ConvertUnits(kestro::UnitSystem to)
{
    const kestro::UnitSystem from = UnitSystem;
    // A call for the system already in use changes nothing.
    if (from == to)
        return;
    // from was read above, so setting UnitSystem first does not affect the factors.
    UnitSystem = to;
    // The unit codes of the grids, so each factor lives in one table.
    const long double smallLength = UnitFactor(from, to, QStringLiteral("L1")); // in / mm
    const long double length = UnitFactor(from, to, QStringLiteral("L2")); // ft / m
    const long double area = UnitFactor(from, to, QStringLiteral("L^2")); // in^2 / m^2
    const long double stress = UnitFactor(from, to, QStringLiteral("F/L^2")); // lb/in^2 / kPa
    for (long double* v : {&NcPerimeter, &OuterDiameter, &InnerDiameter, &EndSectionInnerDiameter})
        *v *= smallLength;
    for (long double* v : {&TotalLength, &EndSectionLength, &ZeroFrictionLength, &IncrementLength, &SoilDepth,
                           &StickupLength, &CriticalDepth})
        *v *= length;
    // Both areas share the L^2 factor; TaperAngle, TensionFactor and the integer fields are left
    // as they are.
    NcTipArea *= area;
    ConstantArea *= area;
    ElasticModulus *= stress;
}

void TProgramData::PrepareForSave()
{
    if (PrintEvery < 1)
        PrintEvery = 1;
    if (Circular)
        NcTipArea = 0.0L;
    // Only an exact zero is replaced; a negative increment is kept.
    if (IncrementLength == 0.0L)
        IncrementLength = 1.0L;
}

} // namespace kestro
