/*
 * Implements the program's main frame: it owns the project model and a child-window host inside an
 * MDI area, wires every menu and tool-bar action to a handler, and refreshes menu items each time
 * a menu opens. Most commands follow one order: the active child commits its entries first
 * (CommitActiveChild), a changed project is then offered for saving (MaySaveChanges), and only
 * then is the project replaced or saved. Any replacement ends in AfterProjectReplaced, which
 * refreshes the title, shape items, graph buttons and table column visibility. Model steps run
 * inside Guarded, so their errors appear as messages instead of reaching the event loop.
 */
#include "MainForm.h"

#include "AboutBox.h"
#include "ArrangeIcons.h"
#include "ChildWindows.h"
#include "EntryErrors.h"
#include "FileDialogs.h"
#include "GraphicsRules.h"
#include "HelpCommands.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "ProjectNames.h"
#include "ProjectTableNotes.h"
#include "RunController.h"
#include "TableForm.h"
#include "TextEditorCommand.h"
#include "ToolBarIcons.h"
#include "WordReader.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>

namespace kestro {

namespace {

// Dialog and graph windows share one key space in the host; the prefixes keep them apart, so
// CloseWithPrefix(kGraphPrefix) closes graph windows and leaves dialogs open.
const QString kDialogPrefix = QStringLiteral("Dialog:");
const QString kGraphPrefix = QStringLiteral("Graph:");

// The host's key of a graph's window: one window per graph object.
QString GraphWindowKey(const TGraphPlot& graph)
{
    // The key is the graph object's address in hex, e.g. an object at 0x1a2b gives "Graph:1a2b".
    // Keys stay stable because project_ is never replaced, only refilled.
    return kGraphPrefix + QString::number(reinterpret_cast<quintptr>(&graph), 16);
}

// The filters of both project file dialogs; the second reads the older layout.
const std::vector<FileFilter> kProjectFilters = {
    {QStringLiteral("KESTRO 2014(*.ks6d)"), QStringLiteral("*.ks6d")},
    {QStringLiteral("KESTRO Plus 5(*.ksd)"), QStringLiteral("*.ksd")},
    {QStringLiteral("All Files(*.*)"), QStringLiteral("*.*")},
};
// FileOpenClick maps this filter index to ProjectLayout::Older; with any other filter,
// LayoutOfFile decides from the chosen file.
constexpr int kOlderLayoutFilter = 2;
// Used as the dialogs' default suffix, as the suffix proposed for an older ".ksd" file, and as the
// suffix appended to a typed name that has no dot.
const QString kProjectSuffix = QStringLiteral("ks6d");

// A menu caption showing a text as it is ("&" is not an access key).
QString Literal(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// Only the first URL counts. No data, no URLs or a non-local first URL all give an empty string,
// which both drag handlers read as "nothing to open".
QString FirstDroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return {};
    const QUrl first = mime->urls().constFirst();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

// Runs a command step that reaches into the model; an error it raises is
// shown here, never passed to the event loop.
template <class Step> bool Guarded(Step step)
{
    // EEntryError shows its own message; other standard exceptions show what() decoded from the
    // local 8-bit encoding. An exception of any other type is not caught here.
    try {
        step();
        return true;
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    } catch (const std::exception& e) {
        ShowInformation(QString::fromLocal8Bit(e.what()));
    }
    // Most callers ignore this result and go on with the refresh that follows, so a failed step
    // still leaves menus and title updated.
    return false;
}

} // namespace

// The order of construction matters: project_ must exist before the unit callback, ConnectCommands
// (which takes addresses of its graphs) and SetProjectTableComments, and actions_ must be built
// before either Connect call uses it.
TMainForm::TMainForm(QWidget* parent) :
  QMainWindow(parent), mdiArea_(new QMdiArea(this)), programFolder_(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ProgramTitle());
    setWindowIcon(ProgramIcon());
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea_);
    setAcceptDrops(true);
    // Editing windows of the tables open as child windows of this frame.
    TTableForm::Install(mdiArea_);
    // Created once for the window's life. New, Open and StartUp refill this object rather than
    // replace it, which keeps the graph pointers captured in ConnectCommands valid.
    project_ = std::make_unique<TProject>();
    // Parented to this window, so Qt deletes the host along with the frame.
    host_ = new TChildHost(*mdiArea_, this);
    // A unit switch: open windows show the converted values, so none stores
    // old-unit numbers into the converted project. The windows of the CPT
    // graphs, which read their ranges in the old units, close.
    project_->OnUnitSystemChanged = [this] {
        // The reload runs before the graph windows close, so each remaining window shows the
        // converted values.
        host_->ReloadChildren();
        CloseGraphWindow(project_->Graphs().MotionInput);
        CloseGraphWindow(project_->Graphs().QcvsSPT);
    };
    // Everything after this line reads actions_, so the menus must be built first.
    actions_ = BuildMainMenus(*this);
    ConnectCommands();
    ConnectMenuUpdates();
    SetProjectTableComments(Tables());
    // Read before StartUp, so opening a project can add to the stored recent files instead of
    // overwriting them.
    ReadSettings();
    resize(1200, 760);
    // The registrations fill the dialog registry and the factories. Nothing reads them before a
    // command runs, so registering after the connects is enough.
    RegisterChildWindows(*this);
}

TMainForm::~TMainForm()
{
    // Child windows may show the project's tables: they go before it.
    host_->CloseAll();
    // Sub-windows the host did not close are deleted here. That happens in the destructor body,
    // before the project_ member is destroyed.
    qDeleteAll(mdiArea_->subWindowList());
    // Clears the MDI area handed to TTableForm in the constructor, since that area goes away with
    // this window.
    TTableForm::Install(nullptr);
}

void TMainForm::StartUp(const QString& commandLineArgument)
{
    // With no argument, the project made in the constructor stays and only the closing refresh
    // runs.
    if (!commandLineArgument.isEmpty()) {
        const QString path = CommandLineProjectPath(commandLineArgument, QDir::currentPath());
        // A missing file leaves the current project alone after the message.
        if (QFileInfo(path).isFile()) {
            // A read error is shown by Guarded, and loading still goes on. Results are read
            // silently (false) whenever the plot file exists.
            Guarded([&] { project_->LoadFromFile(path, LayoutOfFile(path)); });
            if (QFileInfo::exists(ProjectFile(QStringLiteral(".ks6p"))))
                LoadResults(false);
        } else {
            ShowInformation(QStringLiteral("The project file \"%1\" does not exist. A new project is opened.")
                                .arg(QDir::toNativeSeparators(path)));
        }
    }
    AfterProjectReplaced();
}

void TMainForm::ReadSettings()
{
    const std::unique_ptr<QSettings> store = OpenProgramSettings();
    ReadProgramSettings(*store, settings_);
}

void TMainForm::WriteSettings() const
{
    const std::unique_ptr<QSettings> store = OpenProgramSettings();
    WriteProgramSettings(*store, settings_);
}

// Every companion file (plot data, notes, output, GRLWEAP input) is derived from the data file
// name through ChangeFileExt, so all of them follow a Save As rename.
QString TMainForm::ProjectFile(const QString& extension) const
{
    return ChangeFileExt(project_->Data().DataFileName, extension);
}

void TMainForm::UpdateTitle() { setWindowTitle(MainWindowTitle(project_->Data().DataFileName)); }

void TMainForm::ApplyColumnVisibility()
{
    kestro::ApplyColumnVisibility(Tables(), project_->Data().LoadTransferMethod);
}

// Shared by StartUp, NewProject and OpenProject, so each kind of replacement refreshes the same
// four things.
void TMainForm::AfterProjectReplaced()
{
    UpdateTitle();
    UpdateShapeItems();
    UpdateGraphButtons();
    ApplyColumnVisibility();
}

// ---- Results ----------------------------------------------------------------

void TMainForm::SetResultsLoaded(bool loaded)
{
    // Setting the flag also re-evaluates the buttons, so they never lag behind it.
    resultsLoaded_ = loaded;
    UpdateGraphButtons();
}

bool TMainForm::GraphsAvailable() const
{
    // The flag alone can be stale. After Save As to a new name, the ".ks6p" under that name
    // usually does not exist, so graphs become unavailable even though the flag is still true.
    return resultsLoaded_ && QFileInfo::exists(ProjectFile(QStringLiteral(".ks6p")));
}

bool TMainForm::LoadResults(bool reportErrors)
{
    const QString plotFile = ProjectFile(QStringLiteral(".ks6p"));
    bool loaded = false;
    // Without a loader, or when the loader throws, loaded stays false and the flag is cleared.
    if (resultsLoader_)
        Guarded([&] { loaded = resultsLoader_(*project_, plotFile, reportErrors); });
    SetResultsLoaded(loaded);
    return loaded;
}

void TMainForm::UpdateGraphButtons()
{
    const bool on = GraphsAvailable();
    for (QAction* button : {actions_.BtnCombinedPlot, actions_.BtnTZCurves, actions_.BtnLoadSettlement})
        button->setEnabled(on);
}

void TMainForm::UpdateGraphicsMenu()
{
    const bool on = GraphsAvailable();
    // GraphicsItemsEnabled returns one flag per item in menu order. GraphItems must list at least
    // GraphicsItemCount actions in that same order, or the wrong items are enabled.
    const auto enabled = GraphicsItemsEnabled(on, project_->Data());
    const QList<QAction*> items = actions_.GraphItems(); // in menu order, as the rules
    for (int i = 0; i < GraphicsItemCount; ++i)
        items[i]->setEnabled(enabled[static_cast<std::size_t>(i)]);
    // Export needs only the availability check, none of the per-item rules.
    actions_.GraphExportExcel->setEnabled(on);
}

// ---- Child windows ------------------------------------------------------------

QWidget* TMainForm::ShowDialog(DialogKey key)
{
    // For an unregistered key nothing is created and nullptr is returned.
    const DialogFactory* factory = dialogs_.Find(key);
    if (!factory)
        return nullptr;
    // The lambda holds references to locals, so the host must call the factory inside Show and not
    // keep it.
    return host_->Show(kDialogPrefix + DialogKeyName(key), [&] { return (*factory)(*this); });
}

// Only a lookup under the same key; it never creates the dialog.
QWidget* TMainForm::Dialog(DialogKey key) const { return host_->Find(kDialogPrefix + DialogKeyName(key)); }

void TMainForm::ShowGraph(TGraphPlot& graph)
{
    if (!graphWindowFactory_)
        return;
    // The menu item and the tool-bar button of the same graph share one host key, so both bring up
    // the same window.
    host_->Show(GraphWindowKey(graph), [&] { return graphWindowFactory_(*this, graph); });
}

void TMainForm::CloseGraphWindow(const TGraphPlot& graph) { host_->Close(GraphWindowKey(graph)); }

void TMainForm::CloseGraphWindows() { host_->CloseWithPrefix(kGraphPrefix); }

// ---- File commands ------------------------------------------------------------

bool TMainForm::MaySaveChanges()
{
    // An unchanged project goes on without asking.
    if (!project_->Changed())
        return true;
    // Cancel, or any answer besides Yes and No, stops the calling command.
    switch (ConfirmYesNoCancel(kSaveChangesQuestion)) {
    case MessageAnswer::Yes:
        // Goes on only when the project was written: a cancelled Save As or
        // a failed write would otherwise drop the changes.
        return FileSave();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// Only EEntryError becomes a message here; the caller gets false.
bool TMainForm::SaveProjectFile()
{
    try {
        project_->SaveToFile();
        return true;
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
    }
    return false;
}

bool TMainForm::FileSave()
{
    // A project that has to be saved under a chosen name goes through the Save As dialog, which
    // sets saveCompleted_ itself.
    if (project_->MustSaveAs())
        return FileSaveAs();
    saveCompleted_ = SaveProjectFile();
    return saveCompleted_;
}

bool TMainForm::FileSaveAs()
{
    const QString current = project_->Data().DataFileName;
    QString start = current;
    // An older-layout file is proposed under the new suffix, e.g. "pile.ksd" starts the dialog at
    // "pile.ks6d". The check ignores case.
    if (QFileInfo(current).suffix().toLower() == QLatin1String("ksd"))
        start = ChangeFileExt(current, QStringLiteral(".") + kProjectSuffix);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save ") + ProjectDisplayName(current) + QStringLiteral(" As");
    request.filters = kProjectFilters;
    request.startPath = start;
    request.defaultSuffix = kProjectSuffix;
    std::optional<FileChoice> choice = ChooseFile(request);
    // A chosen ".ksd" name, in any case, is refused, because opening a ".ksd" file reads the older
    // layout.
    if (choice && QFileInfo(choice->path).suffix().toLower() == QLatin1String("ksd")) {
        // The file would be read back in the older layout.
        ShowInformation(QStringLiteral("Projects are saved as KESTRO 2014 files (\".ks6d\"); \"%1\" would be "
                                       "read as a KESTRO Plus 5 file. Please choose another name.")
                            .arg(QDir::toNativeSeparators(choice->path)));
        // A refused name then goes through the same path as a cancelled dialog.
        choice.reset();
    }
    if (choice) {
        QString path = choice->path;
        // Only a name with no dot at all gets the suffix: "pile" becomes "pile.ks6d", while
        // "pile.v2" is kept as typed.
        if (!QFileInfo(path).fileName().contains(u'.'))
            path += QStringLiteral(".") + kProjectSuffix;
        // The new name is set, and the title changed, before the write, so both keep the new name
        // even when the write fails.
        project_->SetDataFileName(path);
        UpdateTitle();
        saveCompleted_ = SaveProjectFile();
        WriteSettings();
    } else {
        saveCompleted_ = false;
    }
    // The plot file now follows the new name, so the graph buttons are re-evaluated whether or not
    // the save happened.
    UpdateGraphButtons();
    CloseChildWindows();
    return saveCompleted_;
}

// Windows close before the model is refilled, so none shows or stores data from the old project.
void TMainForm::NewProject()
{
    CloseChildWindows();
    Guarded([&] { project_->CreateDefault(); });
    SetResultsLoaded(false);
    AfterProjectReplaced();
}

bool TMainForm::OpenProject(const QString& path, ProjectLayout layout)
{
    // Made absolute so the recent list and the new current folder do not depend on the folder at
    // the time of the call.
    const QString file = QFileInfo(path).absoluteFilePath();
    // A file that cannot be opened at all keeps the current project.
    try {
        // Constructing the reader only checks that the file opens; the reader is discarded at
        // once. Only EEntryError is turned into a message and a kept project.
        TWordReader probe(file);
    } catch (const EEntryError& e) {
        ShowInformation(e.message());
        return false;
    }
    CloseChildWindows();
    // Setting the current folder first makes the next Open dialog start in this project's folder.
    QDir::setCurrent(QFileInfo(file).absolutePath());
    Guarded([&] { project_->LoadFromFile(file, layout); });
    // The flag is cleared directly. LoadResults runs only when the plot file exists, and otherwise
    // AfterProjectReplaced shows the buttons disabled.
    resultsLoaded_ = false;
    if (QFileInfo::exists(ProjectFile(QStringLiteral(".ks6p"))))
        LoadResults(false);
    AfterProjectReplaced();
    // The file heads the recent list after the read, even when Guarded reported a read error.
    settings_.RecentFiles.Add(file);
    WriteSettings();
    return true;
}

void TMainForm::FileNewClick()
{
    // Commit comes first, so the save question sees the values still being typed.
    if (!CommitActiveChild() || !MaySaveChanges())
        return;
    NewProject();
}

void TMainForm::FileOpenClick()
{
    if (!CommitActiveChild() || !MaySaveChanges())
        return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("Open");
    request.filters = kProjectFilters;
    request.startPath = QDir::currentPath();
    request.defaultSuffix = kProjectSuffix;
    if (const std::optional<FileChoice> choice = ChooseFile(request)) {
        const ProjectLayout layout =
            choice->filterIndex == kOlderLayoutFilter ? ProjectLayout::Older : LayoutOfFile(choice->path);
        OpenProject(choice->path, layout);
    }
    // Runs even when the dialog was cancelled.
    WriteSettings();
    ApplyColumnVisibility();
}

void TMainForm::FileSaveClick()
{
    if (CommitActiveChild())
        FileSave();
}

void TMainForm::FileSaveAsClick()
{
    if (CommitActiveChild())
        FileSaveAs();
}

void TMainForm::RecentFileClick(int index)
{
    if (!CommitActiveChild())
        return;
    // An index with no entry gives an empty path and does nothing; that check comes before the
    // save question, so no question is asked.
    const QString path = settings_.RecentFiles.At(index);
    if (path.isEmpty() || !MaySaveChanges())
        return;
    OpenProject(path, LayoutOfFile(path));
}

void TMainForm::OpenDropped(const QString& path)
{
    if (!CommitActiveChild() || !MaySaveChanges())
        return;
    OpenProject(path, LayoutOfFile(path));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // If the child refuses or the user cancels the save question, the close is ignored and the
    // window stays open.
    if (!CommitActiveChild() || !MaySaveChanges()) {
        event->ignore();
        return;
    }
    WriteSettings();
    CloseChildWindows();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag that carries a local file is accepted, so the cursor shows refusal for anything
    // else.
    if (!FirstDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QString path = FirstDroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The path is captured by value, so the deferred call does not depend on the drop event, which
    // no longer exists when it runs.
    event->acceptProposedAction();
    // After the drop has finished: the questions and messages of opening
    // must not run inside the drag source's wait.
    QTimer::singleShot(0, this, [this, path] { OpenDropped(path); });
}

// ---- Menus --------------------------------------------------------------------

void TMainForm::ConnectCommands()
{
    const TMainActions& a = actions_;
    connect(a.FileNew, &QAction::triggered, this, &TMainForm::FileNewClick);
    connect(a.FileOpen, &QAction::triggered, this, &TMainForm::FileOpenClick);
    connect(a.FileSave, &QAction::triggered, this, &TMainForm::FileSaveClick);
    connect(a.FileSaveAs, &QAction::triggered, this, &TMainForm::FileSaveAsClick);
    connect(a.FileExit, &QAction::triggered, this, &TMainForm::FileExitClick);
    // Each entry captures its own index; UpdateFileMenu later shows or hides the entries.
    for (int i = 0; i < static_cast<int>(a.FileRecent.size()); ++i)
        connect(a.FileRecent[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { RecentFileClick(i); });

    const std::pair<QAction*, DialogKey> dialogItems[] = {
        {a.DataTitle, DialogKey::Title},
        {a.DataCompMethod, DialogKey::ComputationMethod},
        {a.DataPileMaterial, DialogKey::PileMaterial},
        {a.DataCircular, DialogKey::CircularSection},
        {a.DataNoncircular, DialogKey::NoncircularSection},
        {a.DataSoilLayers, DialogKey::SoilLayers},
        {a.DataCpt, DialogKey::CptData},
        {a.OptionsCriticalDepth, DialogKey::CriticalDepth},
        {a.OptionsTZPrint, DialogKey::TZPrint},
        {a.OptionsControl, DialogKey::ControlOptions},
        {a.CompViewProfile, DialogKey::SoilProfile},
    };
    for (const auto& [item, key] : dialogItems)
        connect(item, &QAction::triggered, this, [this, key = key] { DataDialogClick(key); });
    connect(a.DataSoilTable, &QAction::triggered, this, &TMainForm::DataSoilTableClick);
    // The codes are passed straight to TProject::SetUnitSystem.
    connect(a.UnitsEnglish, &QAction::triggered, this, [this] { UnitsClick(1); });
    connect(a.UnitsSI, &QAction::triggered, this, [this] { UnitsClick(2); });
    connect(a.ShapeCircular, &QAction::triggered, this, [this] { ShapeClick(true); });
    connect(a.ShapeNonCircular, &QAction::triggered, this, [this] { ShapeClick(false); });

    connect(a.CompRun, &QAction::triggered, this, &TMainForm::CompRunClick);
    connect(a.CompEditInput, &QAction::triggered, this, [this] { EditProjectFile({}, true); });
    connect(a.CompEditNotes, &QAction::triggered, this,
            [this] { EditProjectFile(QStringLiteral(".ks6r"), true); });
    connect(a.CompEditOutput, &QAction::triggered, this,
            [this] { EditProjectFile(QStringLiteral(".ks6o"), true); });
    connect(a.CompEditGrlweap, &QAction::triggered, this,
            [this] { EditProjectFile(QStringLiteral(".gwi"), true); });

    ProjectGraphs& g = project_->Graphs();
    // Pointers into project_'s graphs; they stay valid because project_ is never replaced.
    const std::pair<QAction*, TGraphPlot*> graphItems[] = {
        {a.GraphUSkin, &g.pltUSkin},
        {a.GraphSkin, &g.pltSkin},
        {a.GraphTip, &g.pltTip},
        {a.GraphTotal, &g.pltTotal},
        {a.GraphLoad, &g.pltLoad},
        {a.GraphCombine, &g.pltCombine},
        {a.GraphAxial, &g.pltAxial},
        {a.GraphTZCurves, &g.pltTZcurves},
        {a.GraphExtraTZ, &g.PltExtraTZ},
        {a.GraphQw, &g.PltQw},
        {a.BtnCombinedPlot, &g.pltCombine},
        {a.BtnTZCurves, &g.pltTZcurves},
        {a.BtnLoadSettlement, &g.pltAxial},
    };
    for (const auto& [item, graph] : graphItems)
        connect(item, &QAction::triggered, this, [this, graph = graph] { ShowGraph(*graph); });
    connect(a.GraphExportExcel, &QAction::triggered, this, &TMainForm::GraphExportClick);

    connect(a.WindowCascade, &QAction::triggered, this, &TMainForm::WindowCascadeClick);
    connect(a.WindowArrange, &QAction::triggered, this, &TMainForm::WindowArrangeClick);
    for (int i = 0; i < kWindowMenuChildren; ++i)
        connect(a.WindowChild[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { WindowChildClick(i); });

    connect(a.HelpContents, &QAction::triggered, this,
            [this] { HelpDocumentClick(int(HelpDocument::Contents)); });
    connect(a.HelpUsersManual, &QAction::triggered, this,
            [this] { HelpDocumentClick(int(HelpDocument::UsersManual)); });
    connect(a.HelpTechnicalManual, &QAction::triggered, this,
            [this] { HelpDocumentClick(int(HelpDocument::TechnicalManual)); });
    connect(a.HelpAbout, &QAction::triggered, this, &TMainForm::HelpAboutClick);
    connect(a.HelpCheckUpdates, &QAction::triggered, this, &TMainForm::HelpCheckUpdatesClick);

    // The tool bar: the first four commit like their menu items; the others
    // open their windows directly.
    connect(a.BtnNew, &QAction::triggered, this, &TMainForm::FileNewClick);
    connect(a.BtnOpen, &QAction::triggered, this, &TMainForm::FileOpenClick);
    connect(a.BtnSave, &QAction::triggered, this, &TMainForm::FileSaveClick);
    connect(a.BtnRun, &QAction::triggered, this, &TMainForm::CompRunClick);
    connect(a.BtnSoilLayers, &QAction::triggered, this, [this] { ShowDialog(DialogKey::SoilLayers); });
    // The tool-bar output view passes false, so it opens without a commit, unlike the menu item.
    connect(a.BtnViewOutput, &QAction::triggered, this,
            [this] { EditProjectFile(QStringLiteral(".ks6o"), false); });
    connect(a.BtnViewProfile, &QAction::triggered, this, [this] { ShowDialog(DialogKey::SoilProfile); });
}

void TMainForm::ConnectMenuUpdates()
{
    // Before any menu opens, what is being typed reaches the project; a child
    // that refuses keeps the focus and the menu closes again.
    for (QMenu* menu : actions_.Menus())
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            if (!CommitActiveChild())
                QTimer::singleShot(0, menu, &QMenu::close);
        });
    const TMainActions& a = actions_;
    connect(a.FileMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateFileMenu);
    connect(a.DataMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateShapeItems);
    connect(a.OptionsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateOptionsMenu);
    connect(a.UnitsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateUnitItems);
    connect(a.PileShapeMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateShapeItems);
    connect(a.ComputationMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateComputationMenu);
    connect(a.GraphicsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateGraphicsMenu);
    connect(a.WindowMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);
}

void TMainForm::UpdateFileMenu()
{
    const TRecentFiles& recent = settings_.RecentFiles;
    const QString folder = QDir::currentPath();
    // Every slot is rewritten; empty entries are hidden. Entries are numbered from 1, e.g. slot 0
    // shows "1".
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* item = actions_.FileRecent[static_cast<std::size_t>(i)];
        const QString& path = recent.At(i);
        item->setVisible(!path.isEmpty());
        item->setText(
            Literal(RecentMenuText(i + 1, QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder))));
    }
    // The separator before Exit shows only when at least one recent entry exists.
    actions_.FileExitSeparator->setVisible(recent.Count() > 0);
}

void TMainForm::UpdateShapeItems()
{
    // Only the section item of the current shape is enabled.
    const bool circular = project_->Data().Circular;
    actions_.DataCircular->setEnabled(circular);
    actions_.DataNoncircular->setEnabled(!circular);
    actions_.ShapeCircular->setChecked(circular);
    actions_.ShapeNonCircular->setChecked(!circular);
    // The section dialog of the other shape has nothing to edit.
    host_->Close(kDialogPrefix +
                 DialogKeyName(circular ? DialogKey::NoncircularSection : DialogKey::CircularSection));
}

void TMainForm::UpdateOptionsMenu()
{
    UpdateShapeItems();
    // Checked only for the value 1; every other value shows unchecked.
    actions_.OptionsTZPrint->setChecked(project_->Data().PrintTZCurves == 1);
}

void TMainForm::UpdateUnitItems()
{
    const bool si = project_->Data().UnitSystem == UnitSystem::SI;
    actions_.UnitsEnglish->setChecked(!si);
    actions_.UnitsSI->setChecked(si);
}

void TMainForm::UpdateComputationMenu()
{
    // isFile rejects both directories and missing paths.
    const auto exists = [](const QString& path) { return QFileInfo(path).isFile(); };
    actions_.CompEditInput->setEnabled(exists(project_->Data().DataFileName));
    actions_.CompEditNotes->setEnabled(exists(ProjectFile(QStringLiteral(".ks6r"))));
    actions_.CompEditOutput->setEnabled(exists(ProjectFile(QStringLiteral(".ks6o"))));
    actions_.CompEditGrlweap->setEnabled(exists(ProjectFile(QStringLiteral(".gwi"))));
}

void TMainForm::UpdateWindowMenu()
{
    // Rebuilt each time the menu opens; WindowChildClick indexes this list. A QPointer turns null
    // if its window closes afterwards.
    windowMenuChildren_.clear();
    const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
    QMdiSubWindow* active = mdiArea_->currentSubWindow();
    for (int i = 0; i < kWindowMenuChildren; ++i) {
        QAction* item = actions_.WindowChild[static_cast<std::size_t>(i)];
        // Only the first kWindowMenuChildren windows are listed; later ones have no item.
        QMdiSubWindow* child = i < children.size() ? children.at(i) : nullptr;
        item->setVisible(child != nullptr);
        if (!child)
            continue;
        item->setText(Literal(child->windowTitle()));
        item->setChecked(child == active);
        windowMenuChildren_ << child;
    }
}

// ---- Commands -----------------------------------------------------------------

void TMainForm::DataDialogClick(DialogKey key)
{
    if (CommitActiveChild())
        ShowDialog(key);
}

void TMainForm::DataSoilTableClick()
{
    if (!CommitActiveChild())
        return;
    // The user-specified columns are shown only for the user-specified method.
    ApplyColumnVisibility();
    Tables().D->ShowEditor();
}

void TMainForm::UnitsClick(int code)
{
    if (CommitActiveChild())
        Guarded([&] { project_->SetUnitSystem(code); });
    UpdateUnitItems();
}

void TMainForm::ShapeClick(bool circular)
{
    // The project is marked changed only when the shape really differs, e.g. choosing Circular on
    // a circular pile changes nothing.
    if (CommitActiveChild() && project_->Data().Circular != circular) {
        project_->Data().Circular = circular;
        project_->SetChanged(true);
    }
    UpdateShapeItems();
}

void TMainForm::EditProjectFile(const QString& extension, bool commit)
{
    if (commit && !CommitActiveChild())
        return;
    // An empty extension means the data file itself.
    const QString file = extension.isEmpty() ? project_->Data().DataFileName : ProjectFile(extension);
    EditTextFile(settings_.TextEditor, QFileInfo(file).absoluteFilePath());
}

void TMainForm::GraphExportClick()
{
    if (!exportDialogFactory_)
        return;
    // The unique_ptr deletes the dialog after its modal run; a factory that returns null shows
    // nothing.
    const std::unique_ptr<QDialog> dialog(exportDialogFactory_(*this));
    if (dialog)
        RunModal(*dialog);
}

void TMainForm::WindowCascadeClick()
{
    if (CommitActiveChild())
        mdiArea_->cascadeSubWindows();
}

void TMainForm::WindowArrangeClick()
{
    if (CommitActiveChild())
        ArrangeIcons(*mdiArea_);
}

void TMainForm::WindowChildClick(int index)
{
    if (!CommitActiveChild())
        return;
    // value() returns null for an index outside the list, and a window closed since the menu
    // opened is null too; both are ignored.
    QMdiSubWindow* child = windowMenuChildren_.value(index);
    if (!child)
        return;
    // A minimized window is restored first, so activating it actually brings it into view.
    if (child->isMinimized())
        child->showNormal();
    mdiArea_->setActiveSubWindow(child);
}

void TMainForm::HelpDocumentClick(int document)
{
    if (CommitActiveChild())
        OpenHelpDocument(static_cast<HelpDocument>(document), programFolder_);
}

void TMainForm::HelpAboutClick()
{
    if (!CommitActiveChild())
        return;
    // The box lives on the stack for the length of the modal run.
    TAboutBox about(this);
    RunModal(about);
}

void TMainForm::HelpCheckUpdatesClick()
{
    if (CommitActiveChild())
        OpenUpdatePage(BuiltUpdateAddress());
}

} // namespace kestro
