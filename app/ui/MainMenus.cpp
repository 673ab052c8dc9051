/*
 * Builds the main window's menu bar and tool bar and returns their menus and actions as a
 * TMainActions value, created in on-screen order. Four small helpers each create one object and
 * give it an object name. Menus belong to the menu bar, actions to their menus or to the tool bar,
 * the two action groups and the tool bar to the window, so the struct's raw pointers need no
 * deleting. Items that must exist without showing are wrapped in Hidden. The recent-file and
 * window-child slots start hidden and without a caption.
 */
#include "MainMenus.h"

#include "ToolBarIcons.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace kestro {

namespace {

// Names both the menu and the action that stands for it in the bar; the action gets "Item"
// appended, so "FileMenu" yields a menu "FileMenu" and an action "FileMenuItem", and a lookup by
// name finds each one.
QMenu* Menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
    return menu;
}

// The default empty key sequence leaves the item without a shortcut, as for Save As and Exit.
QAction* Item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Returns the same action, so it can wrap an Item call in one expression; it works on any action,
// including a submenu's menuAction.
QAction* Hidden(QAction* action)
{
    action->setVisible(false);
    return action;
}

// The hint is at once the action's text, its tool tip and its status tip. The tool button that Qt
// makes for the action gets the same object name as the action, so a test can find either the
// action or the widget under that name.
QAction* Button(QToolBar* bar, const char* name, ToolIcon icon, const QString& hint)
{
    QAction* action = bar->addAction(ToolBarIcon(icon), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    bar->widgetForAction(action)->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

// The ten items in Graphics menu order, top to bottom; GraphExportExcel is not in the list.
QList<QAction*> TMainActions::GraphItems() const
{
    return {GraphUSkin,   GraphSkin,  GraphTip,      GraphTotal,   GraphLoad,
            GraphCombine, GraphAxial, GraphTZCurves, GraphExtraTZ, GraphQw};
}

// The seven menus in menu bar order, left to right; the Units and Pile Shape submenus are not in
// the list.
QList<QMenu*> TMainActions::Menus() const
{
    return {FileMenu, DataMenu, OptionsMenu, ComputationMenu, GraphicsMenu, WindowMenu, HelpMenu};
}

// Each call adds a new set of menus to the window's menu bar and a new tool bar, so one call per
// window gives one menu bar and one tool bar.
TMainActions BuildMainMenus(QMainWindow& window)
{
    TMainActions a;
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    a.FileMenu = Menu(bar, "FileMenu", QStringLiteral("&File"));
    a.FileNew = Item(a.FileMenu, "FileNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.FileOpen = Item(a.FileMenu, "FileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.FileSave = Item(a.FileMenu, "FileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.FileSaveAs = Item(a.FileMenu, "FileSaveAs", QStringLiteral("Save &As..."));
    a.FileMenu->addSeparator();
    // The size of FileRecent (ten) sets the count; names count from one, FileRecent1 to
    // FileRecent10, and each slot starts hidden with an empty caption.
    for (int i = 0; i < static_cast<int>(a.FileRecent.size()); ++i) {
        const QByteArray name = "FileRecent" + QByteArray::number(i + 1);
        a.FileRecent[static_cast<std::size_t>(i)] = Hidden(Item(a.FileMenu, name.constData(), QString()));
    }
    // The separator is a QAction of its own, kept in the struct so that its visibility can be
    // switched later; it starts hidden, like every recent-file slot above it.
    a.FileExitSeparator = a.FileMenu->addSeparator();
    a.FileExitSeparator->setObjectName(QStringLiteral("FileExitSeparator"));
    a.FileExitSeparator->setVisible(false);
    a.FileExit = Item(a.FileMenu, "FileExit", QStringLiteral("E&xit"));

    a.DataMenu = Menu(bar, "DataMenu", QStringLiteral("Da&ta"));
    a.DataTitle = Item(a.DataMenu, "DataTitle", QStringLiteral("&Title"));
    a.DataMenu->addSeparator();
    a.DataCompMethod = Item(a.DataMenu, "DataCompMethod", QStringLiteral("Computational &Method"));
    a.DataPileMaterial = Item(a.DataMenu, "DataPileMaterial", QStringLiteral("&Pile Material"));
    a.DataCircular = Item(a.DataMenu, "DataCircular", QStringLiteral("&Circular-Section Pile"));
    a.DataNoncircular = Item(a.DataMenu, "DataNoncircular", QStringLiteral("&Noncircular-Section Pile"));
    a.DataMenu->addSeparator();
    // DataSoilTable ("Soil &Layers") and DataSoilLayers ("Soi&l Layers") differ only in their
    // access key; only the second is visible.
    a.DataSoilTable = Hidden(Item(a.DataMenu, "DataSoilTable", QStringLiteral("Soil &Layers")));
    a.DataSoilLayers = Item(a.DataMenu, "DataSoilLayers", QStringLiteral("Soi&l Layers"));
    a.DataCpt = Item(a.DataMenu, "DataCpt", QStringLiteral("CPT Data File (optional for cone-based method)"));

    a.OptionsMenu = Menu(bar, "OptionsMenu", QStringLiteral("Options"));
    a.UnitsMenu = a.OptionsMenu->addMenu(QStringLiteral("&Units"));
    a.UnitsMenu->setObjectName(QStringLiteral("OptionsUnits"));
    // An action group is exclusive by default, so checking one unit item unchecks the other;
    // neither is checked here, so the current units must be checked from outside.
    a.UnitsGroup = new QActionGroup(&window);
    a.UnitsEnglish = Item(a.UnitsMenu, "UnitsEnglish", QStringLiteral("&English Units (kips, ft, in)"));
    a.UnitsSI = Item(a.UnitsMenu, "UnitsSI", QStringLiteral("&S.I. Units (kN, m, mm)"));
    for (QAction* unit : {a.UnitsEnglish, a.UnitsSI}) {
        unit->setCheckable(true);
        a.UnitsGroup->addAction(unit);
    }
    a.PileShapeMenu = a.OptionsMenu->addMenu(QStringLiteral("Pile &Shape"));
    a.PileShapeMenu->setObjectName(QStringLiteral("OptionsPileShape"));
    // Hiding the submenu's own action keeps Pile Shape out of the Options menu, while its two
    // actions and their group still exist.
    Hidden(a.PileShapeMenu->menuAction());
    a.ShapeGroup = new QActionGroup(&window);
    a.ShapeCircular = Item(a.PileShapeMenu, "ShapeCircular", QStringLiteral("Circular"));
    a.ShapeNonCircular = Item(a.PileShapeMenu, "ShapeNonCircular", QStringLiteral("Non-Circular"));
    for (QAction* shape : {a.ShapeCircular, a.ShapeNonCircular}) {
        shape->setCheckable(true);
        a.ShapeGroup->addAction(shape);
    }
    a.OptionsCriticalDepth = Hidden(
        Item(a.OptionsMenu, "OptionsCriticalDepth", QStringLiteral("Critical Depth Used by US ARMY Method")));
    a.OptionsMenu->addSeparator();
    a.OptionsTZPrint =
        Item(a.OptionsMenu, "OptionsTZPrint", QStringLiteral("Print t-z Curves at Additional Depths "));
    // Checkable but in no group, so it toggles on its own, unlike the unit and shape items.
    a.OptionsTZPrint->setCheckable(true);
    a.OptionsControl = Item(a.OptionsMenu, "OptionsControl", QStringLiteral("Control &Options"));

    a.ComputationMenu = Menu(bar, "ComputationMenu", QStringLiteral("&Computation"));
    a.CompRun = Item(a.ComputationMenu, "CompRun", QStringLiteral("&Run Analysis"));
    a.ComputationMenu->addSeparator();
    a.CompEditInput = Item(a.ComputationMenu, "CompEditInput", QStringLiteral("Edit &Input Text"));
    a.CompEditNotes = Item(a.ComputationMenu, "CompEditNotes", QStringLiteral("Edit &Processor-Run Notes"));
    a.CompEditOutput = Item(a.ComputationMenu, "CompEditOutput", QStringLiteral("Edit &Output Text"));
    a.ComputationMenu->addSeparator();
    a.CompViewProfile =
        Item(a.ComputationMenu, "CompViewProfile", QStringLiteral("&View Soil Layer Coordinates"));
    a.CompEditGrlweap = Item(a.ComputationMenu, "CompEditGrlweap", QStringLiteral("Edit GRLWeap Data File"));

    a.GraphicsMenu = Menu(bar, "GraphicsMenu", QStringLiteral("&Graphics"));
    a.GraphUSkin = Item(a.GraphicsMenu, "GraphUSkin", QStringLiteral("Unit Skin Friction vs Depth"));
    a.GraphSkin = Item(a.GraphicsMenu, "GraphSkin", QStringLiteral("Accumulated &Skin Friction vs Depth"));
    a.GraphTip = Item(a.GraphicsMenu, "GraphTip", QStringLiteral("&Tip Resistance vs Depth"));
    a.GraphTotal = Item(a.GraphicsMenu, "GraphTotal", QStringLiteral("Total &Capacity vs Depth"));
    a.GraphicsMenu->addSeparator();
    a.GraphLoad = Item(a.GraphicsMenu, "GraphLoad", QStringLiteral("Load &Distribution"));
    a.GraphCombine = Item(a.GraphicsMenu, "GraphCombine", QStringLiteral("Combined &Plot"));
    a.GraphAxial = Item(a.GraphicsMenu, "GraphAxial", QStringLiteral("&Axial Load vs Settlement"));
    a.GraphTZCurves =
        Item(a.GraphicsMenu, "GraphTZCurves", QStringLiteral("Internally-Generated t-z Curves"));
    a.GraphExtraTZ =
        Item(a.GraphicsMenu, "GraphExtraTZ", QStringLiteral("Extra t-z curves at User Specified Depths"));
    a.GraphQw = Item(a.GraphicsMenu, "GraphQw", QStringLiteral("Internally-Generated Q-w Curve"));
    a.GraphicsMenu->addSeparator();
    a.GraphExportExcel =
        Hidden(Item(a.GraphicsMenu, "GraphExportExcel", QStringLiteral("Export Plots to Excel")));

    a.WindowMenu = Menu(bar, "WindowMenu", QStringLiteral("&Window"));
    a.WindowCascade = Item(a.WindowMenu, "WindowCascade", QStringLiteral("&Cascade"));
    a.WindowArrange = Item(a.WindowMenu, "WindowArrange", QStringLiteral("&Arrange Icons"));
    a.WindowMenu->addSeparator();
    // kWindowMenuChildren (50) slots, named WindowChild1 to WindowChild50, each checkable, hidden
    // and without a caption until something fills it.
    for (int i = 0; i < kWindowMenuChildren; ++i) {
        const QByteArray name = "WindowChild" + QByteArray::number(i + 1);
        QAction* child = Hidden(Item(a.WindowMenu, name.constData(), QString()));
        child->setCheckable(true);
        a.WindowChild[static_cast<std::size_t>(i)] = child;
    }

    a.HelpMenu = Menu(bar, "HelpMenu", QStringLiteral("&Help"));
    a.HelpContents = Item(a.HelpMenu, "HelpContents", QStringLiteral("&Contents"));
    a.HelpMenu->addSeparator();
    a.HelpUsersManual = Item(a.HelpMenu, "HelpUsersManual", QStringLiteral("User's Manual"));
    a.HelpTechnicalManual = Item(a.HelpMenu, "HelpTechnicalManual", QStringLiteral("Technical Manual"));
    a.HelpAbout = Item(a.HelpMenu, "HelpAbout", QStringLiteral("&About..."));
    a.HelpCheckUpdates = Item(a.HelpMenu, "HelpCheckUpdates", QStringLiteral("Check for Updates"));

    // The tool bar cannot be dragged; its 24 x 24 icons are scaled down from the 64 x 64 pixmaps
    // that ToolBarIcon draws.
    a.ToolBar = window.addToolBar(QStringLiteral("Tool Bar"));
    a.ToolBar->setObjectName(QStringLiteral("ToolBar"));
    a.ToolBar->setMovable(false);
    a.ToolBar->setIconSize(QSize(24, 24));
    a.BtnNew = Button(a.ToolBar, "BtnNew", ToolIcon::NewFile, QStringLiteral("New File"));
    a.BtnOpen = Button(a.ToolBar, "BtnOpen", ToolIcon::OpenFile, QStringLiteral("Open File"));
    a.BtnSave = Button(a.ToolBar, "BtnSave", ToolIcon::SaveFile, QStringLiteral("Save File"));
    a.ToolBar->addSeparator();
    a.BtnRun = Button(a.ToolBar, "BtnRun", ToolIcon::Run, QStringLiteral("Run Data File"));
    a.BtnSoilLayers =
        Button(a.ToolBar, "BtnSoilLayers", ToolIcon::SoilLayers, QStringLiteral("Soil layer Data"));
    a.BtnViewOutput = Button(a.ToolBar, "BtnViewOutput", ToolIcon::ViewOutput, QStringLiteral("View Output"));
    a.BtnViewProfile =
        Button(a.ToolBar, "BtnViewProfile", ToolIcon::SoilProfile, QStringLiteral("View Soil Profile"));
    a.ToolBar->addSeparator();
    a.BtnCombinedPlot =
        Button(a.ToolBar, "BtnCombinedPlot", ToolIcon::CombinedPlot, QStringLiteral("Combined Plot"));
    a.BtnTZCurves = Button(a.ToolBar, "BtnTZCurves", ToolIcon::TZCurves, QStringLiteral("t-z Curves"));
    a.BtnLoadSettlement = Button(a.ToolBar, "BtnLoadSettlement", ToolIcon::LoadSettlement,
                                 QStringLiteral("Load vs. Settlement"));
    // These three graph buttons are the only actions this function disables; the matching Graphics
    // menu items stay enabled.
    for (QAction* graph : {a.BtnCombinedPlot, a.BtnTZCurves, a.BtnLoadSettlement})
        graph->setEnabled(false);
    return a;
}

} // namespace kestro
