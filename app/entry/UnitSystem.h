#pragma once
// The unit system of the program's values. A project is in English or SI
// units; every stored value is in the project's system. The third system
// shows dimensions instead of units: a grid heading gives dimension letters
// ("F/L^2"), an entry field its units string as written.

#include <algorithm>

namespace kestro {

enum class UnitSystem : int {
    English = 1, // kip, ft, in; psf and pcf on entry
    SI = 2, // kN, m, mm; kPa, kN/m^3
    Dimensions = 3,
};

// The system an integer code stands for in files and properties (1, 2, 3);
// a code below 1 is taken as English, one above 3 as Dimensions.
constexpr UnitSystem ClampUnitSystem(int code)
{
    return static_cast<UnitSystem>(
        std::clamp(code, static_cast<int>(UnitSystem::English), static_cast<int>(UnitSystem::Dimensions)));
}

constexpr int UnitSystemCode(UnitSystem system) { return static_cast<int>(system); }

} // namespace kestro
