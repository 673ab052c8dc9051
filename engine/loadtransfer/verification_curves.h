#pragma once
// t-z curves at depths the engineer asks for, to check the curves the
// analysis generated for itself.
#include <vector>

#include "curve_placement.h"
#include "peak_load_transfer.h"
#include "text_file.h"

namespace kestro {

void writeVerificationCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<double>& depths,
                             const std::vector<ProfilePoint>& profile, const LoadTransferGeometry& geometry,
                             const PeakLoadTransfer& peak, double embeddedLength);

}  // namespace kestro
