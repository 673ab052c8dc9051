/*
 * Paints a fixed-size drawing of a circular pile: a cross-section above and an elevation below.
 * The constructor registers one click rectangle per CircularPart with the TPileDrawing base
 * through AddPart. paintEvent asks the base for PartEnabled and PartColor, so parts switched off
 * by the dialog's SetPartEnabled calls show as solid steel or in the part's colour. Every
 * coordinate is a fixed pixel value; the drawing never scales with the numbers the user enters.
 */
#include "CircularPileDrawing.h"

#include <QPainter>

namespace kestro {

namespace {

// The widget is fixed at 240 by 440 pixels, and every coordinate below lies in that space.
constexpr int kWidth = 240;
constexpr int kHeight = 440;

// Cross-section.
constexpr QPoint kSectionCentre(120, 58);
// Radii of 38 and 30 leave an 8-pixel steel ring for the pipe wall in the cross-section.
constexpr int kOuterRadius = 38;
constexpr int kInnerRadius = 30;

// Elevation: pile walls, levels and dimension lines.
constexpr int kPileLeft = 90;
// The pile is 60 pixels wide (x 90 to 150). The upper bore's walls sit 7 pixels inside (97 and
// 143). The end section's bore is narrower (105 to 135), so its walls are 15 pixels thick.
constexpr int kPileRight = 150;
constexpr int kInnerLeft = 97;
constexpr int kInnerRight = 143;
constexpr int kEndInnerLeft = 105;
constexpr int kEndInnerRight = 135;
// Levels from top to bottom: head 140, ground 190, end of zero friction 240, end-section top 360,
// tip 428. PSL therefore spans 50 pixels, ZFL 50, ESL 68 and TL 288.
constexpr int kHead = 140;
constexpr int kGround = 190;
constexpr int kZeroFrictionBottom = 240;
constexpr int kEndSectionTop = 360;
constexpr int kTip = 428;
// x positions of the left dimension column (PSL, ZFL, ESL) and the right one (TL).
constexpr int kLeftDimension = 58;
constexpr int kRightDimension = 190;
// Falls inside the end section (360 to 428), so the EID dimension is drawn across the narrower
// bore.
constexpr int kEndDiameterLevel = 398;

const QColor kSteel(176, 186, 196);
const QColor kHollow(238, 241, 244);
const QColor kNoFriction(250, 214, 120);

} // namespace

TCircularPileDrawing::TCircularPileDrawing(QWidget* parent) : TPileDrawing(parent)
{
    setObjectName(QStringLiteral("PileDrawing"));
    setFixedSize(kWidth, kHeight);
    // Covers x 90 to 149 and y 30 to 63: the ID label at y 36 and the ID dimension at the centre
    // height 58.
    AddPart(int(CircularPart::InnerDiameter),
            QRect(kSectionCentre.x() - kInnerRadius, 30, 2 * kInnerRadius, 34));
    // x runs from 120 - 38 - 4 = 78, 84 pixels wide, and y from 98 to 131. This takes in the OD
    // dimension at y 106 and its label just below.
    AddPart(int(CircularPart::OuterDiameter),
            QRect(kSectionCentre.x() - kOuterRadius - 4, 98, 2 * kOuterRadius + 8, 34));
    // The three left rectangles run from x 8 to 61, just past the dimension line at 58. The
    // stick-up one covers head to ground, y 140 to 189.
    AddPart(int(CircularPart::Stickup), QRect(8, kHead, kLeftDimension + 4 - 8, kGround - kHead));
    // Starts one pixel below the ground so it does not share the ground row with the stick-up
    // rectangle; covers y 191 to 240.
    AddPart(int(CircularPart::ZeroFriction),
            QRect(8, kGround + 1, kLeftDimension + 4 - 8, kZeroFrictionBottom - kGround));
    AddPart(int(CircularPart::EndSectionLength),
            QRect(8, kEndSectionTop, kLeftDimension + 4 - 8, kTip - kEndSectionTop));
    // Spans from the end-section inner wall at 105 to x 185, 24 pixels tall and centred on the EID
    // level 398.
    AddPart(int(CircularPart::EndSectionInnerDiameter),
            QRect(kEndInnerLeft, kEndDiameterLevel - 12, kRightDimension - 4 - kEndInnerLeft, 24));
    // Covers x 184 to the right edge and the full pile height, around the TL dimension at x 190.
    AddPart(int(CircularPart::TotalLength),
            QRect(kRightDimension - 6, kHead, kWidth - kRightDimension + 6, kTip - kHead));
}

void TCircularPileDrawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Ink comes from the palette, so outlines follow the widget's colour scheme.
    const QColor ink = palette().color(QPalette::WindowText);
    const QPen outline(ink, 1.5);

    // Cross-section of the pipe.
    p.setPen(outline);
    p.setBrush(kSteel);
    p.drawEllipse(kSectionCentre, kOuterRadius, kOuterRadius);
    // With the ID part switched off, no bore is drawn and the section stays a solid steel disc.
    p.setBrush(PartEnabled(int(CircularPart::InnerDiameter)) ? kHollow : kSteel);
    if (PartEnabled(int(CircularPart::InnerDiameter)))
        p.drawEllipse(kSectionCentre, kInnerRadius, kInnerRadius);
    // Clears the brush so the pile outline drawn later with drawRect does not fill over the hollow
    // bores.
    p.setBrush(Qt::NoBrush);

    // Each dimension takes its pen colour from PartColor, so the colour the base gives a part
    // shows on its lines and label.
    p.setPen(QPen(PartColor(int(CircularPart::InnerDiameter)), 1));
    DrawDimension(p, QPoint(kSectionCentre.x() - kInnerRadius, kSectionCentre.y()),
                  QPoint(kSectionCentre.x() + kInnerRadius, kSectionCentre.y()));
    p.drawText(QRect(kSectionCentre.x() - 20, 36, 40, 18), Qt::AlignCenter, QStringLiteral("ID"));

    p.setPen(QPen(PartColor(int(CircularPart::OuterDiameter)), 1));
    // 58 + 38 + 10 = 106: the OD dimension lies 10 pixels below the bottom of the circle.
    const int odLevel = kSectionCentre.y() + kOuterRadius + 10;
    DrawDimension(p, QPoint(kSectionCentre.x() - kOuterRadius, odLevel),
                  QPoint(kSectionCentre.x() + kOuterRadius, odLevel));
    // Dotted extension lines run from the centre height down to 3 pixels past the OD dimension.
    p.setPen(QPen(PartColor(int(CircularPart::OuterDiameter)), 1, Qt::DotLine));
    p.drawLine(kSectionCentre.x() - kOuterRadius, kSectionCentre.y(), kSectionCentre.x() - kOuterRadius,
               odLevel + 3);
    p.drawLine(kSectionCentre.x() + kOuterRadius, kSectionCentre.y(), kSectionCentre.x() + kOuterRadius,
               odLevel + 3);
    p.setPen(PartColor(int(CircularPart::OuterDiameter)));
    p.drawText(QRect(kSectionCentre.x() - 20, odLevel + 3, 40, 18), Qt::AlignCenter, QStringLiteral("OD"));

    // Elevation: the ground, then the pile over it.
    DrawGround(p, kGround, 8, kRightDimension - 10);
    // The dialog enables ID, ESL and EID together, so the ESL flag alone decides whether the bores
    // are drawn.
    const bool pipe = PartEnabled(int(CircularPart::EndSectionLength));
    // The solid pile is filled first and the bores are painted over it; reversing the order would
    // hide the bores.
    p.fillRect(QRect(QPoint(kPileLeft, kHead), QPoint(kPileRight, kTip)), kSteel);
    if (pipe) {
        // The upper bore runs from just below the head to the end-section top. The narrower lower
        // bore continues from there to the tip. Corners are inclusive because the rectangles are
        // built from two points.
        p.fillRect(QRect(QPoint(kInnerLeft, kHead + 1), QPoint(kInnerRight, kEndSectionTop)), kHollow);
        p.fillRect(QRect(QPoint(kEndInnerLeft, kEndSectionTop), QPoint(kEndInnerRight, kTip)), kHollow);
    }
    // The length without side friction, just below the ground.
    p.fillRect(QRect(QPoint(kPileLeft - 5, kGround + 1), QPoint(kPileLeft - 1, kZeroFrictionBottom)),
               kNoFriction);
    // Yellow strips 5 pixels wide sit outside both walls from the ground to y 240, marking the
    // zero-friction length.
    p.fillRect(QRect(QPoint(kPileRight + 1, kGround + 1), QPoint(kPileRight + 5, kZeroFrictionBottom)),
               kNoFriction);
    p.setPen(outline);
    // The outline is drawn after all fills so none of them covers it.
    p.drawRect(QRect(QPoint(kPileLeft, kHead), QPoint(kPileRight, kTip)));
    if (pipe) {
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawLine(kInnerLeft, kHead, kInnerLeft, kEndSectionTop);
        p.drawLine(kInnerRight, kHead, kInnerRight, kEndSectionTop);
        // These two short lines draw the step at y 360 where the bore narrows, from 97 to 105 on
        // the left and from 143 to 135 on the right.
        p.drawLine(kInnerLeft, kEndSectionTop, kEndInnerLeft, kEndSectionTop);
        p.drawLine(kInnerRight, kEndSectionTop, kEndInnerRight, kEndSectionTop);
        p.drawLine(kEndInnerLeft, kEndSectionTop, kEndInnerLeft, kTip);
        p.drawLine(kEndInnerRight, kEndSectionTop, kEndInnerRight, kTip);
    }

    // Extension lines of the levels.
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    // Dotted extension lines lead from just left of the left dimension column to the pile wall at
    // each level a left dimension starts or ends on.
    for (int level : {kHead, kZeroFrictionBottom, kEndSectionTop, kTip})
        p.drawLine(kLeftDimension - 4, level, kPileLeft, level);
    // On the right only the head and tip need extension lines, since TL is the only right
    // dimension.
    for (int level : {kHead, kTip})
        p.drawLine(kPileRight, level, kRightDimension + 4, level);

    // Dimensions and their names.
    DrawVerticalPart(p, int(CircularPart::Stickup), kLeftDimension, kHead, kGround, QStringLiteral("PSL"),
                     true);
    // PSL, ZFL and ESL share x 58 and stack as 140–190, 190–240 and 360–428; TL alone at x 190
    // uses false for the last argument.
    DrawVerticalPart(p, int(CircularPart::ZeroFriction), kLeftDimension, kGround, kZeroFrictionBottom,
                     QStringLiteral("ZFL"), true);
    DrawVerticalPart(p, int(CircularPart::EndSectionLength), kLeftDimension, kEndSectionTop, kTip,
                     QStringLiteral("ESL"), true);
    DrawVerticalPart(p, int(CircularPart::TotalLength), kRightDimension, kHead, kTip, QStringLiteral("TL"),
                     false);

    p.setPen(QPen(PartColor(int(CircularPart::EndSectionInnerDiameter)), 1));
    DrawDimension(p, QPoint(kEndInnerLeft, kEndDiameterLevel), QPoint(kEndInnerRight, kEndDiameterLevel));
    // The EID label sits right of the pile wall at x 156, centred on the dimension's level 398.
    p.drawText(QRect(kPileRight + 6, kEndDiameterLevel - 9, 34, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("EID"));
}

} // namespace kestro
