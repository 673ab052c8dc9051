#pragma once
// The main window's menus and tool bar, as the user sees them: captions with
// their access keys ("&"), shortcuts, hidden items (they exist, are never
// shown) and the tool bar's hints. Building them connects nothing; the main
// window gives each its command. Every action and menu has an object name,
// so tests find them.

#include <QList>
#include <array>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kestro {

inline constexpr int kWindowMenuChildren = 50;

struct TMainActions {
    // Menus of the menu bar.
    QMenu* FileMenu = nullptr;
    QMenu* DataMenu = nullptr;
    QMenu* OptionsMenu = nullptr;
    QMenu* ComputationMenu = nullptr;
    QMenu* GraphicsMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    // File.
    QAction* FileNew = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    std::array<QAction*, 10> FileRecent {};
    QAction* FileExitSeparator = nullptr; // before Exit: shown with recent files only
    QAction* FileExit = nullptr;

    // Data.
    QAction* DataTitle = nullptr;
    QAction* DataCompMethod = nullptr;
    QAction* DataPileMaterial = nullptr;
    QAction* DataCircular = nullptr;
    QAction* DataNoncircular = nullptr;
    QAction* DataSoilTable = nullptr; // hidden: the editing window of D
    QAction* DataSoilLayers = nullptr;
    QAction* DataCpt = nullptr;

    // Options.
    QMenu* UnitsMenu = nullptr;
    QActionGroup* UnitsGroup = nullptr;
    QAction* UnitsEnglish = nullptr;
    QAction* UnitsSI = nullptr;
    QMenu* PileShapeMenu = nullptr; // hidden
    QActionGroup* ShapeGroup = nullptr;
    QAction* ShapeCircular = nullptr;
    QAction* ShapeNonCircular = nullptr;
    QAction* OptionsCriticalDepth = nullptr; // hidden
    QAction* OptionsTZPrint = nullptr;
    QAction* OptionsControl = nullptr;

    // Computation.
    QAction* CompRun = nullptr;
    QAction* CompEditInput = nullptr;
    QAction* CompEditNotes = nullptr;
    QAction* CompEditOutput = nullptr;
    QAction* CompViewProfile = nullptr;
    QAction* CompEditGrlweap = nullptr;

    // Graphics, in menu order.
    QAction* GraphUSkin = nullptr;
    QAction* GraphSkin = nullptr;
    QAction* GraphTip = nullptr;
    QAction* GraphTotal = nullptr;
    QAction* GraphLoad = nullptr;
    QAction* GraphCombine = nullptr;
    QAction* GraphAxial = nullptr;
    QAction* GraphTZCurves = nullptr;
    QAction* GraphExtraTZ = nullptr;
    QAction* GraphQw = nullptr;
    QAction* GraphExportExcel = nullptr; // hidden

    // Window.
    QAction* WindowCascade = nullptr;
    QAction* WindowArrange = nullptr;
    std::array<QAction*, kWindowMenuChildren> WindowChild {};

    // Help.
    QAction* HelpContents = nullptr;
    QAction* HelpUsersManual = nullptr;
    QAction* HelpTechnicalManual = nullptr;
    QAction* HelpAbout = nullptr;
    QAction* HelpCheckUpdates = nullptr;

    // Tool bar, left to right.
    QToolBar* ToolBar = nullptr;
    QAction* BtnNew = nullptr;
    QAction* BtnOpen = nullptr;
    QAction* BtnSave = nullptr;
    QAction* BtnRun = nullptr;
    QAction* BtnSoilLayers = nullptr;
    QAction* BtnViewOutput = nullptr;
    QAction* BtnViewProfile = nullptr;
    QAction* BtnCombinedPlot = nullptr;
    QAction* BtnTZCurves = nullptr;
    QAction* BtnLoadSettlement = nullptr;

    // The ten graph items of the Graphics menu (without the export).
    QList<QAction*> GraphItems() const;
    // The seven menus of the menu bar.
    QList<QMenu*> Menus() const;
};

// Builds the menu bar and the tool bar of the window.
TMainActions BuildMainMenus(QMainWindow& window);

} // namespace kestro
