/*
 * Paints two fixed-size pictures in pixel coordinates, with y growing downwards.
 * TNoncircularPileDrawing draws a pile elevation and registers three dimension parts with
 * TPileDrawing under the NoncircularPart values. It labels them PSL and ZFL on the left and TL on
 * the right, each part's rectangle given by AddPart and drawn by DrawVerticalPart.
 * THSectionExample draws an H-section with its outline box and the labels L1, L2, W1 and W2.
 */
#include "NoncircularPileDrawing.h"

#include <QPainter>

namespace kestro {

namespace {

// The widget is 200 x 250. The pile runs from x 86 to 116, from its head at y 20 to its tip at y
// 235. Ground is at y 70 and the zero-friction zone ends at y 115.
constexpr int kWidth = 200;
constexpr int kHeight = 250;
constexpr int kPileLeft = 86;
constexpr int kPileRight = 116;
constexpr int kHead = 20;
constexpr int kGround = 70;
constexpr int kZeroFrictionBottom = 115;
constexpr int kTip = 235;
// The x positions of the left and right dimension lines.
constexpr int kLeftDimension = 56;
constexpr int kRightDimension = 150;

// The pile's fill, and the fill of the zero-friction strips.
const QColor kSteel(176, 186, 196);
const QColor kNoFriction(250, 214, 120);

// The example H-section.
constexpr int kExampleWidth = 170;
// The example is 170 x 150. The flanges span x 45 to 135 and the section runs from y 30 to 120,
// with 10-pixel flanges and an 8-pixel web.
constexpr int kExampleHeight = 150;
constexpr int kFlangeLeft = 45;
constexpr int kFlangeRight = 135;
constexpr int kTop = 30;
constexpr int kBottom = 120;
constexpr int kFlangeThickness = 10;
constexpr int kWebThickness = 8;

} // namespace

TNoncircularPileDrawing::TNoncircularPileDrawing(QWidget* parent) : TPileDrawing(parent)
{
    setObjectName(QStringLiteral("PileDrawing"));
    setFixedSize(kWidth, kHeight);
    // The left parts span x 4 to 60: stickup runs from y 20 to 70 (height 50), zero friction from
    // y 71 to 115 (height 45).
    AddPart(int(NoncircularPart::Stickup), QRect(4, kHead, kLeftDimension + 4 - 4, kGround - kHead));
    AddPart(int(NoncircularPart::ZeroFriction),
            QRect(4, kGround + 1, kLeftDimension + 4 - 4, kZeroFrictionBottom - kGround));
    // The total length part spans x 144 to 200 and y 20 to 235 (height 215).
    AddPart(int(NoncircularPart::TotalLength),
            QRect(kRightDimension - 6, kHead, kWidth - kRightDimension + 6, kTip - kHead));
}

void TNoncircularPileDrawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);

    // The ground line at y 70 runs from x 4 to 140, short of the right dimension.
    DrawGround(p, kGround, 4, kRightDimension - 10);
    p.fillRect(QRect(QPoint(kPileLeft, kHead), QPoint(kPileRight, kTip)), kSteel);
    // A 5-pixel strip on each side of the pile, from just below ground to y 115, marks the
    // zero-friction length.
    p.fillRect(QRect(QPoint(kPileLeft - 5, kGround + 1), QPoint(kPileLeft - 1, kZeroFrictionBottom)),
               kNoFriction);
    p.fillRect(QRect(QPoint(kPileRight + 1, kGround + 1), QPoint(kPileRight + 5, kZeroFrictionBottom)),
               kNoFriction);
    p.setPen(QPen(ink, 1.5));
    p.drawRect(QRect(QPoint(kPileLeft, kHead), QPoint(kPileRight, kTip)));
    // The web seen edge-on.
    p.setPen(QPen(ink, 1, Qt::DashLine));
    // The web's line sits at x 101, the pile's centre.
    p.drawLine((kPileLeft + kPileRight) / 2, kHead, (kPileLeft + kPileRight) / 2, kTip);

    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    // Dotted leaders run from x 52 to the pile at the head and at the zero-friction bottom.
    for (int level : {kHead, kZeroFrictionBottom})
        p.drawLine(kLeftDimension - 4, level, kPileLeft, level);
    // On the right, they run from the pile to x 154 at the head and at the tip.
    for (int level : {kHead, kTip})
        p.drawLine(kPileRight, level, kRightDimension + 4, level);

    DrawVerticalPart(p, int(NoncircularPart::Stickup), kLeftDimension, kHead, kGround, QStringLiteral("PSL"),
                     true);
    DrawVerticalPart(p, int(NoncircularPart::ZeroFriction), kLeftDimension, kGround, kZeroFrictionBottom,
                     QStringLiteral("ZFL"), true);
    DrawVerticalPart(p, int(NoncircularPart::TotalLength), kRightDimension, kHead, kTip, QStringLiteral("TL"),
                     false);
}

THSectionExample::THSectionExample(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SectionExample"));
    setFixedSize(kExampleWidth, kExampleHeight);
}

void THSectionExample::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    // (45 + 135 - 8) / 2 = 86, so the web spans x 86 to 94, centred on 90, the middle of the
    // flanges.
    const int webLeft = (kFlangeLeft + kFlangeRight - kWebThickness) / 2;

    // The box a plug fills, then the steel.
    p.setPen(QPen(ink, 1, Qt::DashLine));
    // The dashed box is the full 90 x 90 outline.
    p.drawRect(QRect(QPoint(kFlangeLeft, kTop), QPoint(kFlangeRight, kBottom)));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(kSteel);
    p.drawRect(QRect(kFlangeLeft, kTop, kFlangeRight - kFlangeLeft, kFlangeThickness));
    p.drawRect(QRect(kFlangeLeft, kBottom - kFlangeThickness, kFlangeRight - kFlangeLeft, kFlangeThickness));
    // The web's height is 120 - 30 - 2 * 10 = 70, filling the gap between the flanges.
    p.drawRect(QRect(webLeft, kTop + kFlangeThickness, kWebThickness, kBottom - kTop - 2 * kFlangeThickness));
    p.setBrush(Qt::NoBrush);

    p.setPen(QPen(ink, 1));
    // The width dimension runs 10 pixels above the top flange, at y 20, with L1 centred in the
    // band above it.
    TPileDrawing::DrawDimension(p, QPoint(kFlangeLeft, kTop - 10), QPoint(kFlangeRight, kTop - 10));
    p.drawText(QRect(kFlangeLeft, 0, kFlangeRight - kFlangeLeft, kTop - 12), Qt::AlignCenter,
               QStringLiteral("L1"));
    // The height dimension runs 12 pixels left of the flanges, at x 33, with L2 right-aligned in
    // the 29 pixels beside it.
    TPileDrawing::DrawDimension(p, QPoint(kFlangeLeft - 12, kTop), QPoint(kFlangeLeft - 12, kBottom));
    p.drawText(QRect(0, (kTop + kBottom) / 2 - 9, kFlangeLeft - 16, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("L2"));
    // Flange thickness at the right of the top flange, web thickness beside the web.
    p.drawText(QRect(kFlangeRight + 14, kTop - 4, 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("W1"));
    // The leader runs from inside the top flange, at (129, 35), to the W1 label at (147, 34).
    p.drawLine(kFlangeRight - 6, kTop + kFlangeThickness / 2, kFlangeRight + 12, kTop + 4);
    p.drawText(QRect(webLeft + kWebThickness + 10, (kTop + kBottom) / 2 - 9, 30, 18),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("W2"));
    // At mid-height, y 75, a short leader runs from x 92 on the web to the W2 label.
    p.drawLine(webLeft + kWebThickness - 2, (kTop + kBottom) / 2, webLeft + kWebThickness + 9,
               (kTop + kBottom) / 2);
}

} // namespace kestro
