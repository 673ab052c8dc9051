#pragma once
// The "Pile Material" window without a screen: the pile type (and with it
// whether the section is circular), the taper angle of a tapered pile, the
// modulus of elasticity and the cross-section area used for the elastic
// shortening of the pile.

#include "ProgramData.h"
#include "SectionRules.h"

namespace kestro {

class TProject;

// Pile types as PileType holds them.
enum PileTypeCode : int {
    kSteelPipePile = 1, // and the non-tapered portion of monotube piles
    kTimberPile = 2,
    kPrecastConcretePile = 3,
    kRaymondStepTaperPile = 4,
    kRaymondUniformTaperPile = 5,
    kHPile = 6,
    kTaperedMonotubePile = 7,
};

// Cross-section area modes (AreaMode).
enum AreaModeCode : int {
    kAreaFromSection = 0,
    kConstantArea = 1,
    kAreaAlongPile = 2, // Sectionaldata
};

// mm^2 in one m^2: SI diameters are in mm, areas in m^2.
inline constexpr long double kSquareMillimetresPerSquareMetre = 1000.0L * 1000.0L;

class TPileMaterialModel {
public:
    int PileType = kSteelPipePile;
    bool ConcreteCircular = true; // "Circular/Tubular" rather than "Square/Rectangular/Orthogonal"
    long double TaperAngle = 0.0L; // degrees
    long double ElasticModulus = 0.0L; // lb/in^2 or kPa
    int AreaMode = kAreaFromSection;
    long double ConstantArea = 0.0L; // in^2 or m^2

    // Fills the state; a taper angle or constant area whose field is
    // disabled shows 0. Remembers whether FHWA computes capacity.
    void Load(const TProgramData& data);

    // Whether the section of the chosen type is circular.
    bool Circular() const;
    static bool IsTapered(int pileType);

    // Enabling rules.
    bool TaperEnabled() const { return fhwa_ && IsTapered(PileType); }
    bool ConcreteShapeEnabled() const { return PileType == kPrecastConcretePile; }
    bool ConstantAreaEnabled() const { return AreaMode == kConstantArea; }
    bool SectionDataEnabled() const { return AreaMode == kAreaAlongPile; }

    // The area computed from the section of the chosen type (not the type
    // the project held when the window was opened): the tip area of a
    // non-circular section, else pi/4 (OD^2 - ID^2) for a steel pipe and
    // pi/4 OD^2 for the other circular piles, with the project's diameters.
    long double ComputedArea(const TProgramData& data) const;

    // Writes the state; the taper angle is 0 when FHWA does not compute
    // capacity (only FHWA uses it).
    void Store(TProject& project) const;

private:
    bool fhwa_ = false;
};

} // namespace kestro
