#pragma once
// Limiting unit skin friction and limiting unit end bearing of sand by
// friction angle, as the offshore recommended practice tabulates them.
namespace kestro {

// Limit of unit friction, ksf (English) or kPa (SI).
double apiFrictionLimit(double phi, bool english);
// Limit of unit end bearing, ksf (English) or kPa (SI).
double apiBearingLimit(double phi, bool english);

}  // namespace kestro
