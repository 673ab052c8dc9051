#pragma once
// The drawing of the "Circular Pile Properties" window: the cross-section of
// a pipe (OD, ID) above an elevation of the pile with its stick-up above the
// ground, the zero-friction length below it, the total length and the lower
// end section with its own inner diameter. Each dimension is a part the user
// can click.

#include "PileDrawing.h"

namespace kestro {

enum class CircularPart : int {
    Stickup,
    OuterDiameter,
    InnerDiameter,
    TotalLength,
    EndSectionLength,
    EndSectionInnerDiameter,
    ZeroFriction,
};

class TCircularPileDrawing : public TPileDrawing {
    Q_OBJECT

public:
    explicit TCircularPileDrawing(QWidget* parent = nullptr);

    QRect PartRect(CircularPart part) const { return TPileDrawing::PartRect(int(part)); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestro
