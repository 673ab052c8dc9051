#pragma once
// TPileDrawing: a drawing of a pile whose dimension marks are parts the user
// can click; a click on an enabled part reports which one (the section
// windows then move the focus to the matching field). A disabled part is
// drawn grey and ignores clicks. Subclasses lay the parts out and draw them
// with QPainter.

#include <QColor>
#include <QWidget>
#include <vector>

class QPainter;

namespace kestro {

class TPileDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TPileDrawing(QWidget* parent = nullptr);

    // The area of a part (where a click reaches it); empty for an unknown part.
    QRect PartRect(int part) const;
    void SetPartEnabled(int part, bool enabled);
    bool PartEnabled(int part) const;

    // Marks every pile drawing uses: a dimension line with arrow heads at
    // both ends (in the painter's pen), and the ground surface, hatched.
    static void DrawDimension(QPainter& painter, QPoint from, QPoint to);
    static void DrawGround(QPainter& painter, int y, int left, int right);

protected:
    // A part's vertical dimension from top to bottom at x, in the part's
    // colour, with its name to the left or to the right.
    void DrawVerticalPart(QPainter& painter, int part, int x, int top, int bottom, const QString& name,
                          bool nameLeft) const;

signals:
    void partClicked(int part);

protected:
    void AddPart(int part, const QRect& area);
    // Pen colour of a part's marks: black, grey when disabled.
    QColor PartColor(int part) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Part {
        int id;
        QRect area;
        bool enabled = true;
    };
    const Part* Find(int part) const;
    const Part* At(QPoint point) const;

    std::vector<Part> parts_;
};

} // namespace kestro
