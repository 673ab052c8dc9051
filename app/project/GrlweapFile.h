#pragma once
// The input file of a separate wave-equation program for pile driving
// (".gwi" beside the project), so that the static resistance computed here
// can be used there. Apart from the title, the pile's section, material and
// length and the resistance along the pile (the capacity results of the
// load-transfer method, ResultDepth ... ResultTipResistance), every line is
// fixed text: hammer, driving system and analysis options are set there.
//
// Numbers: E2 is scientific with three significant digits and an exponent
// of at least two digits ("3.69E+01"), E1 the same with at least one digit
// ("1.50E+1"); "." whatever the locale. Lines end with CR LF. The file has
// 17 lines and one per result.

#include "ProgramData.h"

#include <QByteArray>

namespace kestro {

// The title field of line 1: exactly 40 bytes of the program's code page,
// the title cut or padded with blanks (line breaks and tabs become blanks).
QByteArray GrlweapTitleField(const QString& title);

// The cross-section area: the annulus of OD and ID for a circular pile,
// NcTipArea otherwise; in in^2 in English units, in cm^2 in SI (from mm^2
// or m^2).
long double GrlweapArea(const TProgramData& data);

// The whole file. Precondition: data.ResultCount > 0.
QByteArray FormatGrlweapFile(const TProgramData& data);

} // namespace kestro
