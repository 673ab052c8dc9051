#pragma once
// Draws the soil-pile profile ("Elevation View") on a page: the background,
// per layer of the table the line at its bottom and its text ("depth= 0 -
// 10; Sand"), the ground line with its hatch strokes, and the pile's outline
// filled in the text colour, all to one scale across and down. The window
// and the printer call it with their page and medium.

#include "SoilPileProfile.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace kestro {

enum class ProfileMedium {
    Screen, // the ground line across the page, twenty short strokes below it
    Print // the ground line across nine tenths, ten strokes 50 pixels apart, texts indented, a thicker pen
};

struct TProfileLooks {
    QColor Background = Qt::white;
    QColor Text = Qt::black; // lines, texts and the pile
    QFont Font;
    int PenWidth = 1;
};

// Draws the profile into `page`; false (and nothing but the background)
// when it cannot be laid out on the page: no layers, no depth range, a
// scale that is not finite. The painter's state is restored on return.
bool PaintSoilPileProfile(QPainter& painter, const QRect& page, const TSoilPileProfile& profile,
                          ProfileMedium medium, const TProfileLooks& looks);

} // namespace kestro
