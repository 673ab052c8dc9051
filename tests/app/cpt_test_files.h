#pragma once
// The CPT source file the tests of the CPT data window read: three header
// lines, then four data lines of three columns (depth m, qc MPa, friction
// MPa); with Ua 1000 the points are (2500, 0.5), (3250, 1.0), (4000, 1.5),
// (4500, 2.0) in kPa and m.

#include <QByteArray>

namespace kestro::testing {

inline const QByteArray kCptSiteFile = "CPT 7 site A\r\n"
                                       "depth qc fs\r\n"
                                       "m MPa MPa\r\n"
                                       "0.5 2.5 0.01\r\n"
                                       "1.0 3.25 0.02\r\n"
                                       "1.5 4.0 0.03\r\n"
                                       "2.0 4.5 0.04\r\n";

} // namespace kestro::testing
