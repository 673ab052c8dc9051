/*
 * Fills a Plot menu with two toggles, three submenus of exclusive choices, the dialog items, which
 * are left unconnected here, and one checkable item per listed curve at the end. Each toggle or
 * choice writes its setting into the graph and emits a signal naming the kind of change, leaving
 * the redraw to whoever listens. Refresh copies the graph's state back into the checks and
 * visibility and rebuilds the curve items; it runs at construction and each time the menu is about
 * to show, so changes made elsewhere appear.
 */
#include "PlotMenu.h"

#include "GraphLegend.h"
#include "GraphPlot.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace kestro {

namespace {

// A curve's name as a menu text: "&" would mark an access key.
QString MenuText(QString name) { return name.replace(u'&', QStringLiteral("&&")); }

} // namespace

TPlotMenu::TPlotMenu(TGraphPlot& graph, QMenu& menu) : QObject(&menu), graph_(graph), menu_(menu)
{
    menu_.setObjectName(QStringLiteral("PlotMenu"));
    showLegend_ = AddItem(QStringLiteral("Show &Legend"), QStringLiteral("actShowLegend"));
    showLegend_->setCheckable(true);
    // The handler flips the graph's flag instead of reading the item's check state; Refresh brings
    // the check back in line the next time the menu opens.
    connect(showLegend_, &QAction::triggered, this, [this] {
        graph_.ShowLegend = !graph_.ShowLegend;
        emit LegendToggled();
    });
    showLayers_ = AddItem(QStringLiteral("Show &Soil Layer"), QStringLiteral("actShowSoilLayer"));
    showLayers_->setCheckable(true);
    connect(showLayers_, &QAction::triggered, this, [this] {
        graph_.ShowLayers = !graph_.ShowLayers;
        emit LayoutChanged();
    });

    // The texts as the program has always shown them, "Incrments" and "Incements" included.
    markers_ = AddChoices(QStringLiteral("Show &Markers"), QStringLiteral("Markers"),
                          {{QStringLiteral("&Never"), 0},
                           {QStringLiteral("Every &Increment"), 1},
                           {QStringLiteral("Every &2 Increments"), 2},
                           {QStringLiteral("Every &3 Incrments"), 3},
                           {QStringLiteral("Every &5 Increments"), 5},
                           {QStringLiteral("Every &10 Incements"), 10}},
                          markerChoices_);
    // The font values are tenths of the default size, e.g. 15 makes LegendPoints 1.5 times
    // LegendFont; a font choice emits LayoutChanged, while markers and line width emit
    // LooksChanged.
    fontSize_ = AddChoices(QStringLiteral("&Font Size"), QStringLiteral("FontSize"),
                           {{QStringLiteral("&Default"), 10},
                            {QStringLiteral("1.5 * Default"), 15},
                            {QStringLiteral("2 * Default"), 20},
                            {QStringLiteral("2.5 * Default"), 25},
                            {QStringLiteral("3 * Default"), 30},
                            {QStringLiteral("4 * Default"), 40}},
                           fontChoices_);
    lineWidth_ = AddChoices(QStringLiteral("&Line Width"), QStringLiteral("LineWidth"),
                            {{QStringLiteral("&Default"), 1},
                             {QStringLiteral("2 * Default"), 2},
                             {QStringLiteral("4 * Default"), 4},
                             {QStringLiteral("6 * Default"), 6},
                             {QStringLiteral("10 * Default"), 10}},
                            widthChoices_);
    // Each handler captures its own value, so every item sets the number it was listed with.
    for (const Choice& c : markerChoices_)
        connect(c.item, &QAction::triggered, this, [this, v = c.value] {
            graph_.Markers = v;
            emit LooksChanged();
        });
    for (const Choice& c : fontChoices_)
        connect(c.item, &QAction::triggered, this, [this, v = c.value] {
            graph_.SizeFont = v;
            emit LayoutChanged();
        });
    for (const Choice& c : widthChoices_)
        connect(c.item, &QAction::triggered, this, [this, v = c.value] {
            graph_.WidthLine = v;
            emit LooksChanged();
        });

    // These items only appear here; their actions are connected by the plot commands.
    graphTitle_ = AddItem(QStringLiteral("&Graph Title"), QStringLiteral("actGraphTitle"));
    editLegend_ = AddItem(QStringLiteral("&Edit Legend"), QStringLiteral("actEditLegend"));
    activeCurves_ = AddItem(QStringLiteral("&Active Curves"), QStringLiteral("actActiveCurves"));
    print_ = AddItem(QStringLiteral("&Print..."), QStringLiteral("actPrint"));
    pageSetup_ = AddItem(QStringLiteral("P&age Setup"), QStringLiteral("actPageSetup"));
    saveToDisk_ = AddItem(QStringLiteral("&Save To Disk..."), QStringLiteral("actSaveToDisk"));

    // Refreshing before every show keeps the checks and the curve items in step with the graph.
    connect(&menu_, &QMenu::aboutToShow, this, &TPlotMenu::Refresh);
    Refresh();
}

QAction* TPlotMenu::AddItem(const QString& text, const QString& name)
{
    QAction* item = menu_.addAction(text);
    item->setObjectName(name);
    return item;
}

QMenu* TPlotMenu::AddChoices(const QString& title, const QString& name,
                             const std::vector<std::pair<QString, int>>& items, std::vector<Choice>& choices)
{
    // Object names come from name and value, e.g. "mnuFontSize" for the submenu and
    // "actFontSize15" for one of its items.
    QMenu* submenu = menu_.addMenu(title);
    submenu->setObjectName(QStringLiteral("mnu") + name);
    // An action group is exclusive by default, so checking one choice unchecks the others; the
    // group belongs to the submenu.
    auto* group = new QActionGroup(submenu);
    for (const auto& [text, value] : items) {
        QAction* item = submenu->addAction(text);
        item->setObjectName(QStringLiteral("act%1%2").arg(name).arg(value));
        item->setCheckable(true);
        group->addAction(item);
        choices.push_back({item, value});
    }
    return submenu;
}

void TPlotMenu::Choose(const std::vector<Choice>& choices, int value)
{
    for (const Choice& c : choices)
        c.item->setChecked(c.value == value); // a value not in the list marks none
}

void TPlotMenu::Refresh()
{
    showLegend_->setChecked(graph_.ShowLegend);
    showLayers_->setChecked(graph_.ShowLayers);
    // The soil layer item is shown only when the graph has bands.
    showLayers_->setVisible(graph_.BandCount() > 0);
    Choose(markerChoices_, graph_.Markers);
    Choose(fontChoices_, graph_.SizeFont);
    Choose(widthChoices_, graph_.WidthLine);
    // Both submenus are shown or hidden together by the one ShowFontWidth flag.
    fontSize_->menuAction()->setVisible(graph_.ShowFontWidth);
    lineWidth_->menuAction()->setVisible(graph_.ShowFontWidth);

    // Deleting an action removes it from the menu, so old curve items never pile up across
    // refreshes.
    for (QAction* item : curveItems_)
        delete item;
    curveItems_.clear();
    // Added after every other item, so the curve items always come last in the menu.
    for (const TLegendEntry& line : LegendEntries(graph_)) {
        QAction* item = menu_.addAction(MenuText(line.Name));
        // Named by curve index, e.g. "actCurve3"; the handler captures that index rather than the
        // entry.
        item->setObjectName(QStringLiteral("actCurve%1").arg(line.Curve));
        item->setCheckable(true);
        item->setChecked(line.Drawn);
        connect(item, &QAction::triggered, this, [this, curve = line.Curve] {
            if (curve >= graph_.CurveCount())
                return; // the curve was removed since the menu opened
            TLine& l = graph_.Curve(curve);
            l.Drawn = !l.Drawn;
            emit CurveToggled(curve);
        });
        curveItems_.push_back(item);
    }
}

} // namespace kestro
