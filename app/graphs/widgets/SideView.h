#pragma once
// TDlgSideView, the child window "Elevation View": the pile drawn to scale
// against the soil layers of the project (SoilPileProfile.h). It reads the
// project each time it is entered and changes nothing; the depth under the
// mouse shows in its caption; "Print" puts the same drawing on a landscape
// page ("Soil-Pile Profile"), or into a PDF file without a printer.

#include "ChildForm.h"
#include "SoilPileProfile.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace kestro {

class TProject;

class TDlgSideView : public QWidget, public TChildForm {
    Q_OBJECT

public:
    explicit TDlgSideView(const TProject& project, QWidget* parent = nullptr);

    // Reads the project afresh: the outline, the extents, the layout.
    void ChildEntered() override;
    bool ChildLeaving(Leaving) override { return true; }
    void CloseWithoutStoring() override { close(); }

    const TSoilPileProfile& Profile() const { return profile_; }
    // Set when the drawing could not be laid out on the window (no layers,
    // no depth range, a scale that is not finite): nothing but the
    // background is drawn and no depth is shown.
    bool DrawingFailed() const { return failed_; }
    QWidget* Canvas() const { return canvas_; }

    void Print();
    // Whether a printer is installed (PrinterInstalled unless a test says).
    std::function<bool()> HasPrinter;

private:
    friend class TSideViewCanvas;
    void PaintCanvas(QPainter& painter);
    void MouseAt(int row);

    const TProject& project_;
    TSoilPileProfile profile_;
    bool failed_ = false;
    QLabel* geometryLabel_;
    QWidget* canvas_;
};

} // namespace kestro
