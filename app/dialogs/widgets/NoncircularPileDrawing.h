#pragma once
// The drawings of the "Noncircular Pile Properties" window: an elevation of
// the pile (stick-up, zero-friction length and total length, each a part the
// user can click) and an example section, an H-pile with its flange width
// L1, depth L2, flange thickness W1 and web thickness W2 inside the box
// L1 x L2 that a soil plug fills.

#include "PileDrawing.h"

namespace kestro {

enum class NoncircularPart : int {
    Stickup,
    TotalLength,
    ZeroFriction,
};

class TNoncircularPileDrawing : public TPileDrawing {
    Q_OBJECT

public:
    explicit TNoncircularPileDrawing(QWidget* parent = nullptr);

    QRect PartRect(NoncircularPart part) const { return TPileDrawing::PartRect(int(part)); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The example H-section (nothing to click).
class THSectionExample : public QWidget {
    Q_OBJECT

public:
    explicit THSectionExample(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestro
