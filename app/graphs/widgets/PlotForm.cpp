/*
 * Builds one graph window: a menu bar holding the Plot menu, a canvas filling the rest, and the
 * legend as a child of the canvas. The view is made from the graph once, when the window is
 * created, and the canvas and picture painting both draw from it. Menu signals lead to a repaint
 * or a legend rebuild; the first resize that gives a drawable layout places the legend at the
 * plot's bottom right, and every resize keeps it inside. PaintPicture draws a copy of the view
 * with the legend's place as a fraction of the canvas size.
 */
#include "PlotForm.h"

#include "GraphFonts.h"
#include "GraphPainter.h"
#include "GraphPlot.h"
#include "PlotCanvas.h"
#include "PlotLegend.h"
#include "PlotMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace kestro {

namespace {

// The size a graph window opens at (client area and menu bar).
constexpr QSize kOpeningSize(560, 460);

} // namespace

TPlotForm::TPlotForm(TGraphPlot& graph, QWidget* parent) :
  QWidget(parent), graph_(graph), view_(graph), menuBar_(new QMenuBar(this))
{
    setObjectName(QStringLiteral("PlotForm"));
    // The window is deleted when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The legend's own font size becomes the graph's: it is the base of the
    // window's legend and of the legend in its pictures.
    graph_.LegendFont = kLegendFontPoints;

    canvas_ = new TPlotCanvas(graph_, view_, this);
    // As a child of the canvas, the legend moves in canvas coordinates and KeepInside clamps it to
    // the canvas, not to the whole window.
    legend_ = new TPlotLegend(graph_, canvas_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar sits above the canvas, outside the area the canvas draws in.
    layout->setMenuBar(menuBar_);
    layout->addWidget(canvas_);
    menu_ = new TPlotMenu(graph_, *menuBar_->addMenu(QStringLiteral("&Plot")));

    connect(canvas_, &TPlotCanvas::CursorMoved, this, &TPlotForm::CursorMoved);
    // Until the canvas has a drawable layout there is no plot area to place the legend in, so the
    // first placement waits for such a resize; afterwards only KeepInside runs.
    connect(canvas_, &TPlotCanvas::Resized, this, [this] {
        if (!legendPlaced_ && canvas_->Layout().Drawable) {
            legend_->PlaceAtBottomRight(canvas_->Layout().Plot);
            legendPlaced_ = true;
        }
        legend_->KeepInside();
    });
    // The legend has already toggled the curve's flag itself, so only the canvas needs repainting.
    connect(legend_, &TPlotLegend::CurveToggled, this, [this] { canvas_->update(); });
    connect(menu_, &TPlotMenu::LegendToggled, this, &TPlotForm::ShowLegendAsSet);
    connect(menu_, &TPlotMenu::LayoutChanged, this, &TPlotForm::Redraw);
    connect(menu_, &TPlotMenu::LooksChanged, this, &TPlotForm::Redraw);
    connect(menu_, &TPlotMenu::CurveToggled, this, &TPlotForm::Redraw);

    setWindowTitle(graph_.Caption);
    ShowLegendAsSet();
    resize(kOpeningSize);
}

QAction* TPlotForm::GraphTitleAction() const { return menu_->GraphTitle(); }
QAction* TPlotForm::EditLegendAction() const { return menu_->EditLegend(); }
QAction* TPlotForm::ActiveCurvesAction() const { return menu_->ActiveCurves(); }
QAction* TPlotForm::PrintAction() const { return menu_->Print(); }
QAction* TPlotForm::PageSetupAction() const { return menu_->PageSetup(); }
QAction* TPlotForm::SaveToDiskAction() const { return menu_->SaveToDisk(); }

QSize TPlotForm::sizeHint() const { return kOpeningSize; }

void TPlotForm::Redraw()
{
    legend_->Rebuild(); // its lines' marks, and its font, which follows SizeFont
    ShowLegendAsSet();
}

void TPlotForm::ShowLegendAsSet()
{
    legend_->setVisible(graph_.ShowLegend && legend_->LineCount() > 0); // no empty box without listed curves
    canvas_->update();
}

void TPlotForm::CurvesChanged()
{
    // Refresh rebuilds the curve items of the menu before the legend is rebuilt.
    menu_->Refresh();
    Redraw();
}

void TPlotForm::CaptionChanged()
{
    setWindowTitle(graph_.Caption);
    canvas_->update();
}

// The caption shows the cursor's values until CaptionChanged restores the plain caption.
void TPlotForm::CursorMoved(double x, double y) { setWindowTitle(CursorCaption(graph_.Caption, x, y)); }

void TPlotForm::PaintPicture(QPainter& painter, const QRect& page, int ppi) const
{
    // A copy, so setting the legend's place for the picture leaves the window's own view
    // untouched.
    TGraphView picture = view_;
    if (canvas_->width() > 0 && canvas_->height() > 0) {
        // Fractions of the canvas size, e.g. a legend at x 280 on a canvas 560 wide gives 0.5;
        // with a zero-sized canvas the view's own legend place is kept.
        picture.LegendPlace = QPointF(static_cast<double>(legend_->x()) / canvas_->width(),
                                      static_cast<double>(legend_->y()) / canvas_->height());
    }
    PaintGraph(painter, page, ppi, graph_, picture, GraphMedium::Picture);
}

} // namespace kestro
