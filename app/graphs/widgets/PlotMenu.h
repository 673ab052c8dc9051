#pragma once
// TPlotMenu: the "&Plot" menu of a graph window. Its items change the
// graph's display settings (legend, soil layers, markers, font size, line
// width) and show or hide each listed curve; opening the menu refreshes
// every mark from the graph. The items of the graph's dialogs, printing and
// pictures are present for their commands to connect to.

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace kestro {

class TGraphPlot;

class TPlotMenu : public QObject {
    Q_OBJECT

public:
    TPlotMenu(TGraphPlot& graph, QMenu& menu);

    QMenu& Menu() const { return menu_; }
    // Sets every mark, the visibility of the items that depend on the graph,
    // and one item per listed curve (named and marked as now).
    void Refresh();

    // Items whose commands are connected from outside.
    QAction* GraphTitle() const { return graphTitle_; }
    QAction* EditLegend() const { return editLegend_; }
    QAction* ActiveCurves() const { return activeCurves_; }
    QAction* Print() const { return print_; }
    QAction* PageSetup() const { return pageSetup_; }
    QAction* SaveToDisk() const { return saveToDisk_; }
    // The curve items, one per listed curve in order.
    const std::vector<QAction*>& CurveItems() const { return curveItems_; }

signals:
    void LegendToggled(); // ShowLegend changed
    void LayoutChanged(); // ShowLayers or SizeFont changed: the plot is laid out anew
    void LooksChanged(); // Markers or WidthLine changed
    void CurveToggled(int curve); // a curve's drawn flag changed

private:
    struct Choice {
        QAction* item;
        int value;
    };
    QMenu* AddChoices(const QString& title, const QString& name,
                      const std::vector<std::pair<QString, int>>& items, std::vector<Choice>& choices);
    QAction* AddItem(const QString& text, const QString& name);
    void Choose(const std::vector<Choice>& choices, int value);

    TGraphPlot& graph_;
    QMenu& menu_;
    QAction* showLegend_;
    QAction* showLayers_;
    QMenu* markers_;
    QMenu* fontSize_;
    QMenu* lineWidth_;
    std::vector<Choice> markerChoices_;
    std::vector<Choice> fontChoices_;
    std::vector<Choice> widthChoices_;
    QAction* graphTitle_;
    QAction* editLegend_;
    QAction* activeCurves_;
    QAction* print_;
    QAction* pageSetup_;
    QAction* saveToDisk_;
    std::vector<QAction*> curveItems_;
};

} // namespace kestro
