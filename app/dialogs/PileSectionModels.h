#pragma once
// The two section windows without a screen: "Circular Pile Properties"
// (diameters and lengths of a circular pile, plugging of an open-ended pipe)
// and "Noncircular Pile Properties" (perimeter and tip area of another
// section, and the lengths). Diameters and perimeters are in in or mm,
// lengths in ft or m, the tip area in in^2 or m^2.

#include "ProgramData.h"

#include <QString>
#include <optional>

namespace kestro {

class TProject;

// The stick-up check of both windows, run when the field is left: a
// negative length is replaced by 0 with this message; 0 is accepted.
extern const QString kNegativeStickupMessage;
std::optional<QString> StickupMessage(long double stickup);

class TCircularSectionModel {
public:
    long double StickupLength = 0.0L;
    long double OuterDiameter = 0.0L;
    long double InnerDiameter = 0.0L;
    long double TotalLength = 0.0L;
    long double EndSectionLength = 0.0L;
    long double EndSectionInnerDiameter = 0.0L;
    long double ZeroFrictionLength = 0.0L;
    int PlugCondition = 0; // 0 computed by the program, 1 plugged, 2 unplugged

    // Fills the state; a pile other than a steel pipe has no inner diameter
    // and no end section: they show 0.
    void Load(const TProgramData& data);
    // Inner diameter, end section and plugging belong to steel pipes.
    bool PipeDetailsEnabled() const;
    void Store(TProject& project) const;

private:
    int pileType_ = 1;
};

class TNoncircularSectionModel {
public:
    long double StickupLength = 0.0L;
    long double Perimeter = 0.0L;
    long double TipArea = 0.0L;
    long double TotalLength = 0.0L;
    long double ZeroFrictionLength = 0.0L;

    void Load(const TProgramData& data);
    void Store(TProject& project) const;
};

} // namespace kestro
