/*
 * Holds a fixed table of the nine capacity methods, each with its pipeline index, input-echo line,
 * report title, and the indent and width of the title box, looked up by method number.
 */
#include "method_catalogue.h"

#include <array>

namespace kestro {
namespace {

// Entry k − 1 must be the method numbered k, because methodInfo indexes by number minus one; the
// last four are flagged as having friction that depends on the tip.
constexpr std::array<MethodInfo, 9> kMethods = {{
    {Method::Fhwa, MethodIndex::Fhwa, "- FHWA (Federal Highway Administration)", 28, 22, "*  FED. HWY. METHOD  *"},
    {Method::Usace, MethodIndex::Usace, "- USACE (U.S. Army Corps of Engineers)", 28, 22, "* ARMY CORPS METHOD  *"},
    {Method::Lambda, MethodIndex::Lambda, "- Revised Lambda", 28, 22, "*  LAMBDA 2 METHOD   *"},
    {Method::Api, MethodIndex::Api, "- API RP 2A (American Petroleum Institute)", 28, 22, "*  API RP-2A (1994)  *"},
    {Method::UserSpecified, MethodIndex::UserSpecified, "- Load-transfer Units specified by User", 29, 18,
     "* GENERAL METHOD *"},
    {Method::Ngi, MethodIndex::Ngi, "- NGI (Norwegian Geotechnical Institute)", 10, 52,
     "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *", true},
    {Method::IcpMtd, MethodIndex::IcpMtd, "- ICP/MTD (Imperial College of London)", 20, 35,
     "*  IMPERIAL COLLEGE (MTD) METHOD  *", true},
    {Method::Fugro, MethodIndex::Fugro, "- FUGRO (Offshore Driven Piles in Sand)", 20, 35,
     "*    FUGRO 2004 (FUGRO) METHOD    *", true},
    {Method::Uwa, MethodIndex::Uwa, "- UWA (University of Western Australia)", 13, 45,
     "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *", true},
}};

}  // namespace

// Valid only for method numbers 1 through 9.
const MethodInfo& methodInfo(Method method) { return kMethods[static_cast<size_t>(method) - 1]; }

}  // namespace kestro
