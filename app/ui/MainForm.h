#pragma once
// TMainForm: the program's main window, a multiple-document frame. It holds
// the project (model, tables, graphs) for the program's whole life, the
// program's settings (text editor, recent files) and the results-loaded
// flag; its menus and tool bar (MainMenus.h) reach every command, and its
// child-window host (ChildHost.h) shows the input dialogs and graph windows.
//
// Start-up: construct (the window's creation: menus, settings, table
// comments), then StartUp with the command-line argument, then show.
//
// What other parts plug in (ChildWindows.cpp holds the registrations):
//  - input dialogs: Dialogs().Register(DialogKey::Title, factory);
//  - the graph window: SetGraphWindowFactory; ShowGraph shows a graph;
//  - the results loader: SetResultsLoader; LoadResults keeps its outcome as
//    the results-loaded flag, which drives the Graphics menu and the three
//    graph buttons (UpdateGraphButtons, UpdateGraphicsMenu);
//  - the run: CompRunClick (MainFormRun.cpp) drives a TRunController
//    (app/run/) with this window's save command, cursor and child windows;
//    SetEngineLibraryPath names another engine library (tests);
//  - the export dialog of the hidden Graphics item: SetExportDialogFactory.

#include "ChildHost.h"
#include "DialogRegistry.h"
#include "MainMenus.h"
#include "ProgramSettings.h"
#include "Project.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QDialog;
class QMdiArea;
class QMdiSubWindow;

namespace kestro {

class TRunController;

// The question asked before a command would drop a changed project.
inline const QString kSaveChangesQuestion = QStringLiteral("Do you want to save any changes?");

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Reads the result graphs from a plot data file into the project; false
    // when the file could not be read whole (messages only when asked).
    using ResultsLoader = std::function<bool(TProject& project, const QString& plotFile, bool reportErrors)>;
    // Makes the window of one graph.
    using GraphWindowFactory = std::function<QWidget*(TMainForm& form, TGraphPlot& graph)>;
    // Makes the modal Excel export dialog.
    using ExportDialogFactory = std::function<QDialog*(TMainForm& form)>;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The window's first showing: the project named on the command line
    // (".ks6d" appended to a name without one), read with its results when
    // its plot data file exists; a new project otherwise. Then the column
    // visibility and the title bar.
    void StartUp(const QString& commandLineArgument = {});

    QMdiArea* MdiArea() const { return mdiArea_; }
    TProject& Project() const { return *project_; }
    ProjectTables& Tables() const { return project_->Tables(); }
    const TMainActions& Actions() const { return actions_; }
    TChildHost& Host() const { return *host_; }
    TDialogRegistry& Dialogs() { return dialogs_; }

    // The user's text editor ("Word Processor"); empty: the desktop's default
    // application opens text files.
    QString TextEditor() const { return settings_.TextEditor; }
    void SetTextEditor(const QString& path) { settings_.TextEditor = path; }
    const TRecentFiles& RecentFiles() const { return settings_.RecentFiles; }
    // Writes the text editor and the recent files to the settings.
    void WriteSettings() const;

    // The folder the help documents are looked for in (the program's own).
    QString ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

    // Results: the flag says the last load of results succeeded.
    bool ResultsLoaded() const { return resultsLoaded_; }
    void SetResultsLoaded(bool loaded);
    // The results can be shown: they were loaded and the project's ".ks6p"
    // file exists.
    bool GraphsAvailable() const;
    // Loads the project's ".ks6p" through the results loader and keeps the
    // outcome as the results-loaded flag (false without a loader).
    bool LoadResults(bool reportErrors);
    void SetResultsLoader(ResultsLoader loader) { resultsLoader_ = std::move(loader); }
    // The three graph buttons follow GraphsAvailable.
    void UpdateGraphButtons();
    // The Graphics items: all need GraphsAvailable; Extra t-z curves need
    // PrintTZCurves, Tip Resistance and Q-w need compression. Run when the
    // menu opens.
    void UpdateGraphicsMenu();

    // Whether the last File Save or Save As wrote the project (a cancelled
    // Save As or a failed write clears it).
    bool SaveCompleted() const { return saveCompleted_; }

    // The engine library the run binds; empty (the default): the one beside
    // the program.
    void SetEngineLibraryPath(const QString& path) { engineLibraryPath_ = path; }

    // Child windows.
    // Before a command acts: the active child stores what it shows. False
    // when it refuses (an invalid entry); the command must then not act.
    bool CommitActiveChild() { return host_->CommitActive(); }
    // The dialog of the key, created on first use and brought forward
    // afterwards; nullptr when no dialog is registered for it.
    QWidget* ShowDialog(DialogKey key);
    QWidget* Dialog(DialogKey key) const;
    // Shows the window of a graph (nothing without a graph window factory).
    void ShowGraph(TGraphPlot& graph);
    void SetGraphWindowFactory(GraphWindowFactory factory) { graphWindowFactory_ = std::move(factory); }
    // Closes the window of one graph (its points are being replaced), or all.
    void CloseGraphWindow(const TGraphPlot& graph);
    void CloseGraphWindows();
    void SetExportDialogFactory(ExportDialogFactory factory) { exportDialogFactory_ = std::move(factory); }
    // Closes every child window (the project they show is being replaced).
    void CloseChildWindows() { host_->CloseAll(); }

    // File commands. Each returns whether it completed.
    // The save-changes question: true when the command may go on (not
    // changed, No, or Yes and the save completed).
    bool MaySaveChanges();
    bool FileSave();
    bool FileSaveAs();
    // Opens a project file (from Open, a recent entry, a drop): the file's
    // folder becomes the current folder, the project is read, its results
    // loaded when its ".ks6p" exists, and it heads the recent files. A file
    // that cannot be opened at all shows the reader's message and the
    // current project stays.
    bool OpenProject(const QString& path, ProjectLayout layout);

    void UpdateTitle();

public slots:
    void FileNewClick();
    void FileOpenClick();
    void FileSaveClick();
    void FileSaveAsClick();
    void FileExitClick() { close(); }
    void RecentFileClick(int index);
    // Run Analysis and the Run Data File button (MainFormRun.cpp).
    void CompRunClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectCommands();
    void ConnectMenuUpdates();
    void ReadSettings();
    void NewProject();
    void AfterProjectReplaced();
    void ApplyColumnVisibility();
    bool SaveProjectFile();
    bool SaveForRun();
    void OpenDropped(const QString& path);

    // Menu updates when a menu opens.
    void UpdateFileMenu();
    void UpdateShapeItems();
    void UpdateOptionsMenu();
    void UpdateUnitItems();
    void UpdateComputationMenu();
    void UpdateWindowMenu();

    // Commands of the menus.
    void DataDialogClick(DialogKey key);
    void DataSoilTableClick();
    void UnitsClick(int code);
    void ShapeClick(bool circular);
    void EditProjectFile(const QString& extension, bool commit);
    void GraphClick(TGraphPlot& graph, const QString& name);
    void GraphExportClick();
    void WindowCascadeClick();
    void WindowArrangeClick();
    void WindowChildClick(int index);
    void HelpDocumentClick(int document);
    void HelpAboutClick();
    void HelpCheckUpdatesClick();

    QString ProjectFile(const QString& extension) const;

    QMdiArea* mdiArea_;
    std::unique_ptr<TProject> project_;
    TChildHost* host_;
    TMainActions actions_;
    TDialogRegistry dialogs_;
    TProgramSettings settings_;
    QString programFolder_;
    bool resultsLoaded_ = false;
    bool saveCompleted_ = true;
    ResultsLoader resultsLoader_;
    GraphWindowFactory graphWindowFactory_;
    ExportDialogFactory exportDialogFactory_;
    QString engineLibraryPath_;
    std::unique_ptr<TRunController> run_; // one, so that a run never starts inside another
    QList<QPointer<QMdiSubWindow>> windowMenuChildren_; // as the Window menu lists them
};

} // namespace kestro
