#pragma once
// The fonts of a graph on a device of a given resolution. Sizes are set in
// device pixels from the device's pixels per inch, so a picture of a given
// size and resolution looks the same whatever the screen is.

#include <QFont>
#include <QString>

namespace kestro {

// The family of every text of a graph. Where it is not installed, the
// system's font substitution (a metric-compatible serif) stands in.
inline const QString kGraphFontFamily = QStringLiteral("Times New Roman");

// The window font the text sizes scale from: SizeFont 10 draws the graph's
// texts at this size.
inline constexpr int kWindowFontPoints = 10;

// The point size of the on-screen legend's own font; a graph window gives it
// to its graph's LegendFont when it opens.
inline constexpr int kLegendFontPoints = 10;

// Pixels of a length in points (1/72 inch) on a device, at least 1.
int PointsToPixels(double points, int ppi);

// The axis titles and the caption: bold, at SizeFont tenths of the window font.
QFont GraphTitleFont(int ppi, int sizeFont);
// Tick labels and layer names: the same size, normal weight.
QFont GraphLabelFont(int ppi, int sizeFont);
// fh: the text height (ascent + descent) of the title font, the unit of the
// layout.
int GraphTextHeight(int ppi, int sizeFont);

// The legend of a printed or saved picture: LegendFont tenths of the title
// font's size, normal weight.
QFont PictureLegendFont(int ppi, int sizeFont, int legendFont);
// The legend of a graph window: LegendFont points times SizeFont / 10.
QFont ScreenLegendFont(int ppi, int sizeFont, int legendFont);

} // namespace kestro
