#pragma once
// The fonts of the drawing tests: the Liberation fonts (fonts-liberation,
// metric-compatible with the graphs' Times New Roman) loaded from their files
// and put in the place of Times New Roman, so text sizes and pictures do not
// depend on the fonts the machine happens to have.

namespace kestro::testing {

// Loads the Liberation Serif files once; false (with a message on stderr)
// when they are missing.
bool UseLiberationFonts();

} // namespace kestro::testing
