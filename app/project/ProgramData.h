#pragma once
// TProgramData: everything the user enters about the one pile and soil
// profile of a project, apart from the tables (ProjectTables) and the CPT
// points (the first curve of the MotionInput graph). Reals are held in
// extended precision like the entry fields. Every stored value is in the
// project's unit system: lengths in ft or m, diameters and perimeters in in
// or mm, areas in in^2 or m^2, the modulus in lb/in^2 or kPa.

#include "EngineLimits.h"
#include "UnitSystem.h"

#include <QString>
#include <array>
#include <vector>

namespace kestro {

// Method codes of CapacityMethods and LoadTransferMethod.
enum MethodCode : int {
    kFhwa = 1,
    kUsace = 2,
    kRevisedLambda = 3,
    kApi = 4,
    kUserSpecified = 5,
    kNgi = 6,
    kIcpMtd = 7,
    kFugro = 8,
    kUwa = 9,
};
inline constexpr int kMethodCount = 9;

// The name of a project that was never saved (no folder).
inline const QString kNewProjectName = QStringLiteral("NewKESTRO.ks6d");

// The project system of a stored unit code: 2 and above SI, below 2 English.
constexpr UnitSystem ProjectUnitSystem(int code) { return code >= 2 ? UnitSystem::SI : UnitSystem::English; }

struct TProgramData {
    kestro::UnitSystem UnitSystem = kestro::UnitSystem::English;
    QString DataFileName = kNewProjectName; // full path once saved or opened
    QString GwiFileName; // set when the GRLWEAP file is written
    QString CptFileName; // set when the CPT data file is written
    QString Title = QStringLiteral("New Pile");
    QString Designer;
    QString JobNumber;
    int PrintEvery = 1; // print every this many computation increments

    long double NcPerimeter = 0.0L; // non-circular section, in / mm
    long double NcTipArea = 0.0L; // non-circular section, in^2 / m^2
    long double OuterDiameter = 0.0L;
    long double InnerDiameter = 0.0L;
    long double ElasticModulus = 0.0L; // lb/in^2 / kPa
    long double StickupLength = 0.0L; // ft / m
    long double TotalLength = 0.0L;
    long double EndSectionLength = 0.0L;
    long double EndSectionInnerDiameter = 0.0L; // in / mm
    long double ZeroFrictionLength = 0.0L;
    long double IncrementLength = 1.0L;
    long double SoilDepth = 0.0L; // as last read from a file; not otherwise used
    long double TaperAngle = 0.0L; // degrees, FHWA only

    int LoadTransferMethod = kApi;
    int PrintTZCurves = 0;
    int PileType = 1;
    int LoadDirection = 0; // 0 compression, 1 tension
    long double TensionFactor = 1.0L;
    int ClayCondition = 0; // 0 undrained, 1 drained
    int PlugCondition = 0; // 0 computed, 1 plugged, 2 unplugged
    int AreaMode = 0; // 0 from the section, 1 ConstantArea, 2 Sectionaldata
    long double ConstantArea = 0.0L;
    bool Circular = true;
    int OffshoreMethods = 1; // the CPT-based methods are available; always 1
    int ReducedResistance = 0;
    int CriticalDepthOption = 0;
    long double CriticalDepth = 0.0L;
    // 1 selected, 0 not; index code - 1 (see CapacityMethod).
    std::array<int, kMethodCount> CapacityMethods = {0, 0, 0, 1, 0, 0, 0, 0, 0};

    // The cone penetration source file and how to read it.
    QString CptSourceFile;
    int CptDataLines = 0;
    int CptHeaderLines = 0;
    int CptColumnCount = 0;
    int CptPointCount = 0; // points held in MotionInput's first curve

    // Capacity results of the load-transfer method for the GRLWEAP export:
    // ResultCount entries of the three parallel lists are in use.
    int ResultCount = 0;
    std::vector<long double> ResultDepth = std::vector<long double>(kMaxResultDepths);
    std::vector<long double> ResultUnitSkinFriction = std::vector<long double>(kMaxResultDepths);
    std::vector<long double> ResultTipResistance = std::vector<long double>(kMaxResultDepths);

    // CapacityMethods by method code (1 to 9).
    int& CapacityMethod(int code) { return CapacityMethods.at(static_cast<std::size_t>(code - 1)); }
    int CapacityMethod(int code) const { return CapacityMethods.at(static_cast<std::size_t>(code - 1)); }

    // The user-specified unit values of the layers reach the file (and the
    // engine) when the user-specified method computes capacity or shapes
    // the load transfer.
    bool UsesUserUnitValues() const;

    // Sets UnitSystem and converts the fields that carry units; angles,
    // factors and integers keep their values. The tables and the CPT points
    // are converted by the project (TProject::SetUnitSystem).
    void ConvertUnits(kestro::UnitSystem to);

    // What a save makes of the model before writing it: PrintEvery at least
    // 1, no tip area for a circular pile, an increment of 0 becomes 1.
    void PrepareForSave();
};

} // namespace kestro
