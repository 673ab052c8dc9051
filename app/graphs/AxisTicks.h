#pragma once
// Tick marks of an axis. The labelled step is a round number (1, 2 or 5
// times a power of ten) chosen so that about one label fits in six text
// heights; minor ticks divide it in five.

#include "AxisRange.h"

#include <vector>

namespace kestro {

struct TTick {
    double Value; // where the tick stands
    bool Major; // a multiple of the step: grid line and label
};

// Intervals an axis of this many pixels is divided into: one per six text
// heights (fh). 0 when fewer than six text heights fit, or fh is not positive.
int TickIntervals(int axisPixels, int fh);

// The labelled step for a range split into `intervals`: with raw = width /
// intervals, p = 10^floor(log10 raw) and m the integer part of raw / p, the
// step is p (m below 2), 2p (m 2 to 4), 5p (m 5 to 8) or 10p (m 9 or 10).
// 0 when there are no intervals or the range is empty.
double TickStep(double width, int intervals);

// Minor ticks every step / 5 at its integer multiples k * (step / 5) inside
// the range (ends included within rounding), computed from k rather than by
// adding steps so none is dropped or added at the ends; major when k is a
// multiple of 5, then Value is (k / 5) * step. Empty when the step is 0 or
// the range would hold an absurd number of ticks.
std::vector<TTick> AxisTicks(TAxisRange shown, double step);

} // namespace kestro
