#pragma once
// TPlotForm: the window of one graph, a child window of the main window. It
// reads the graph's full ranges once, when it is created, and shows the
// graph drawn by the one painter, a legend the user can drag, the values
// under the mouse in its caption, and zooms with the mouse (a rubber-band
// rectangle in, a right click out). Its "&Plot" menu changes how the graph
// is shown.
//
// What the graph's dialogs, printing and pictures connect to:
//  - the items GraphTitleAction() ... SaveToDiskAction() of the Plot menu
//    (present and doing nothing until connected);
//  - PaintPicture draws the graph as a printed or saved picture, on any
//    device, at the window's zoom and with the legend where the window has it;
//  - after a dialog changed the graph: CurvesChanged (names, listed curves)
//    or CaptionChanged (Caption, CaptionOnTop).

#include "GraphView.h"

#include <QWidget>

class QAction;
class QMenuBar;
class QPainter;

namespace kestro {

class TGraphPlot;
class TPlotCanvas;
class TPlotLegend;
class TPlotMenu;

class TPlotForm : public QWidget {
    Q_OBJECT

public:
    explicit TPlotForm(TGraphPlot& graph, QWidget* parent = nullptr);

    TGraphPlot& Graph() const { return graph_; }
    const TGraphView& View() const { return view_; }
    TPlotCanvas* Canvas() const { return canvas_; }
    TPlotLegend* Legend() const { return legend_; }
    TPlotMenu* PlotMenu() const { return menu_; }

    QAction* GraphTitleAction() const;
    QAction* EditLegendAction() const;
    QAction* ActiveCurvesAction() const;
    QAction* PrintAction() const;
    QAction* PageSetupAction() const;
    QAction* SaveToDiskAction() const;

    // The curves' names or listed flags changed: the legend and the curve
    // items of the Plot menu are rebuilt, the graph drawn again.
    void CurvesChanged();
    // The caption or its place changed: the title and the layout follow.
    void CaptionChanged();

    // Draws the graph as a printed or saved picture into `page` of a device
    // with `ppi` pixels per inch: the window's shown ranges, its legend as a
    // box at the legend's place relative to the window.
    void PaintPicture(QPainter& painter, const QRect& page, int ppi) const;

    QSize sizeHint() const override;

private:
    void Redraw();
    void ShowLegendAsSet();
    void CursorMoved(double x, double y);

    TGraphPlot& graph_;
    TGraphView view_;
    QMenuBar* menuBar_;
    TPlotCanvas* canvas_;
    TPlotLegend* legend_;
    TPlotMenu* menu_;
    bool legendPlaced_ = false; // put in the plot's corner at the first layout
};

} // namespace kestro
