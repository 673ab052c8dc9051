// Draws the program's windows offscreen and writes each as a PNG file, so
// that they can be looked at without a screen:
//
//   kestro_screenshots OUTPUT_FOLDER [NAME...]
//
// Each picture is one entry of kShots: a name and a function that sets the
// scene up on a fresh main window and returns the picture. A new window adds
// one entry; an input window adds one entry to kDialogShots instead, which
// draws it over the example project in English and in SI units
// (NAME-english, NAME-si). Settings go to Qt's test folder, messages to a recorder, so
// nothing of the user's is touched and nothing waits for a click.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QToolButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "AboutBox.h"
#include "ActiveLinesDialog.h"
#include "GraphCaptionDialog.h"
#include "LineNamesDialog.h"
#include "PictureSizeDialog.h"
#include "DlgExport.h"
#include "CptDataDialog.h"
#include "DataEdit.h"
#include "FileDialogs.h"
#include "Launcher.h"
#include "MainForm.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "PlotCanvas.h"
#include "PlotForm.h"
#include "PlotMenu.h"
#include "ProjectTableNotes.h"
#include "SideView.h"
#include "SoilDataDialog.h"
#include "SoilLayersDialog.h"

using namespace kestro;

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

// The main window as a user sees it after start-up, with a few recent files.
std::unique_ptr<TMainForm> MainWindow(const QString& project = {}) {
  auto form = std::make_unique<TMainForm>();
  form->StartUp(project);
  form->resize(960, 680);
  form->show();
  Settle();
  return form;
}

// The window with one of its menus open (menus are windows of their own:
// the menu's picture is laid over the window's at its place).
QImage WithMenu(TMainForm& form, QMenu* menu, QMenu* submenu = nullptr) {
  QMenuBar* bar = form.menuBar();
  const QRect item = bar->actionGeometry(menu->menuAction());
  menu->popup(bar->mapToGlobal(item.bottomLeft()));
  Settle();
  QImage image = form.grab().toImage();
  QPainter painter(&image);
  const QPoint origin = form.mapToGlobal(QPoint(0, 0));
  painter.drawPixmap(menu->pos() - origin, menu->grab());
  if (submenu) {
    submenu->popup(menu->mapToGlobal(menu->actionGeometry(submenu->menuAction()).topRight()));
    Settle();
    painter.drawPixmap(submenu->pos() - origin, submenu->grab());
    submenu->hide();
  }
  menu->hide();
  return image;
}

QImage MenuShot(QMenu* TMainActions::*menu, QMenu* TMainActions::*submenu = nullptr) {
  auto form = MainWindow();
  const TMainActions& a = form->Actions();
  return WithMenu(*form, a.*menu, submenu ? a.*submenu : nullptr);
}

QImage TableShot(const std::function<TGridTable&(TMainForm&)>& table) {
  auto form = MainWindow();
  form->resize(1280, 720);
  table(*form).ShowEditor();
  Settle();
  return form->grab().toImage();
}

// An input window over the example project, its frame included. `before`
// may change the project before the window opens, `after` the window.
QImage DialogShot(DialogKey key, bool si, const std::function<void(TMainForm&)>& before,
                  const std::function<void(QWidget&)>& after) {
  const QString example =
      QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-%1.ks6d").arg(si ? "si" : "english");
  auto form = MainWindow(example);
  if (before) before(*form);
  QWidget* dialog = form->ShowDialog(key);
  if (after) after(*dialog);
  Settle();
  auto* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
  return (frame ? static_cast<QWidget*>(frame) : dialog)->grab().toImage();
}

// Projects and windows shown in the pictures of the input windows.
void TimberPile(TMainForm& f) { f.Project().Data().PileType = 2; }
void HPile(TMainForm& f) {
  TProgramData& d = f.Project().Data();
  const bool si = d.UnitSystem == UnitSystem::SI;
  d.PileType = 6;
  d.Circular = false;
  d.NcPerimeter = si ? 1220 : 48;
  d.NcTipArea = si ? 0.0095L : 14.7L;
}
void TensionWithCriticalDepth(TMainForm& f) {
  TProgramData& d = f.Project().Data();
  d.LoadDirection = 1;
  d.TensionFactor = 0.8L;
  d.CriticalDepthOption = 2;
  d.CriticalDepth = d.UnitSystem == UnitSystem::SI ? 6 : 20;
}
void SecondTab(QWidget& dialog) {
  if (auto* tabs = dialog.findChild<QTabWidget*>()) tabs->setCurrentIndex(1);
}

struct DialogShotEntry {
  const char* name;
  DialogKey key;
  std::function<void(TMainForm&)> before;
  std::function<void(QWidget&)> after;
};

const std::vector<DialogShotEntry> kDialogShots = {
    {"title", DialogKey::Title, {}, {}},
    {"computation-methods", DialogKey::ComputationMethod, {}, {}},
    {"computation-methods-capacity", DialogKey::ComputationMethod, TensionWithCriticalDepth, SecondTab},
    {"pile-material", DialogKey::PileMaterial, {}, {}},
    {"pile-material-timber", DialogKey::PileMaterial, TimberPile, {}},
    {"circular-section", DialogKey::CircularSection, {}, {}},
    {"circular-section-timber", DialogKey::CircularSection, TimberPile, {}},
    {"noncircular-section", DialogKey::NoncircularSection, HPile, {}},
    {"critical-depth", DialogKey::CriticalDepth, TensionWithCriticalDepth, {}},
    {"tz-print", DialogKey::TZPrint, {}, {}},
    {"control-options", DialogKey::ControlOptions, {}, {}},
};

// The main window with a project of tests/data/golden opened (its results
// loaded from the plot data file beside it) and one graph's window shown in
// four fifths of the work area. A copy in a temporary folder is opened, so
// nothing is written beside the kept files.
struct GraphScene {
  explicit GraphScene(TGraphPlot ProjectGraphs::*graph) {
    const QString name = QStringLiteral("three-methods-tapered-timber-english");
    for (const char* extension : {".ks6d", ".cpt", ".ks6p"})
      QFile::copy(QStringLiteral(KESTRO_TEST_DATA "/golden/") + name + QLatin1String(extension),
                  folder.filePath(name + QLatin1String(extension)));
    form = MainWindow();
    form->OpenProject(folder.filePath(name + QStringLiteral(".ks6d")), ProjectLayout::Current);
    form->ShowGraph(form->Project().Graphs().*graph);
    Settle();
    window = form->MdiArea()->activeSubWindow();
    if (window) window->resize(form->MdiArea()->size() * 4 / 5);
    Settle();
  }

  QTemporaryDir folder;
  std::unique_ptr<TMainForm> form;
  QMdiSubWindow* window = nullptr;
};

// One graph's window, with its frame and caption.
QImage GraphShot(TGraphPlot ProjectGraphs::*graph) {
  GraphScene scene(graph);
  return scene.window ? scene.window->grab().toImage() : QImage();
}

// The main window with a graph window and its Plot menu open.
QImage PlotMenuShot() {
  GraphScene scene(&ProjectGraphs::pltSkin);
  auto* plot = scene.window ? qobject_cast<TPlotForm*>(scene.window->widget()) : nullptr;
  if (plot == nullptr) return {};
  QMenu& menu = plot->PlotMenu()->Menu();
  menu.popup(plot->mapToGlobal(QPoint(0, plot->Canvas()->y())));
  Settle();
  QImage image = scene.form->grab().toImage();
  QPainter painter(&image);
  painter.drawPixmap(menu.pos() - scene.form->mapToGlobal(QPoint(0, 0)), menu.grab());
  menu.hide();
  return image;
}

// A dialog of the graph window, shown on its own over a graph of the project.
QImage GraphDialogShot(const std::function<QDialog*(TGraphPlot&)>& make) {
  GraphScene scene(&ProjectGraphs::pltSkin);
  std::unique_ptr<QDialog> dialog(make(scene.form->Project().Graphs().pltSkin));
  dialog->show();
  Settle();
  return dialog->grab().toImage();
}

// The soil-pile profile of the golden project, opened from its menu item.
QImage SideViewShot() {
  GraphScene scene(&ProjectGraphs::pltSkin);
  scene.form->Actions().CompViewProfile->trigger();
  Settle();
  QMdiSubWindow* window = scene.form->MdiArea()->activeSubWindow();
  if (window == nullptr || qobject_cast<TDlgSideView*>(window->widget()) == nullptr) return {};
  window->resize(420, 520);
  Settle();
  return window->grab().toImage();
}

// The English example project (sand over clay over sand), in SI units when asked.
std::unique_ptr<TMainForm> ExampleWindow(bool si) {
  auto form = MainWindow(QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-english.ks6d"));
  if (si) form->Project().SetUnitSystem(2);
  return form;
}

QImage SoilLayersShot(bool si) {
  auto form = ExampleWindow(si);
  form->resize(1280, 720);
  form->ShowDialog(DialogKey::SoilLayers);
  Settle();
  return form->grab().toImage();
}

// The soil data dialog of a layer; silt shows the first layer as silt under
// USACE alone.
QImage SoilDataShot(int layer, bool si, bool silt = false) {
  auto form = ExampleWindow(si);
  if (silt) {
    form->Project().Data().CapacityMethods = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    TSoilLayersModel(form->Project()).ChangeType(layer, kSilt);
  }
  TDlgSoils dialog(form->Project(), layer, form.get());
  dialog.show();
  Settle();
  return dialog.grab().toImage();
}

// The CPT data window over an SI project, naming a field record in MPa
// (one header line, 60 readings to 29.75 m) with Ua 1000; `button` is
// clicked when given, showing its graph window beside the CPT window.
struct CptScene {
  explicit CptScene(const char* button) {
    QByteArray record = "depth(m) qc(MPa) fs(MPa)\r\n";
    for (int i = 0; i < 60; ++i) {
      const double depth = 0.25 + 0.5 * i;
      const double qc = 1.2 + 0.16 * i + 2.5 * std::exp(-0.5 * std::pow((depth - 9.0) / 1.2, 2)) +
                        0.6 * std::sin(1.7 * i);
      record += QByteArray::number(depth, 'f', 2) + ' ' + QByteArray::number(qc, 'f', 3) + " 0.04\r\n";
    }
    const QString source = folder.filePath(QStringLiteral("cpt-site-7.txt"));
    QFile file(source);
    if (file.open(QIODevice::WriteOnly)) file.write(record);
    file.close();
    form = MainWindow();
    form->resize(1280, 720);
    form->Project().SetUnitSystem(2);
    TProgramData& d = form->Project().Data();
    d.CptSourceFile = source;
    d.CptDataLines = 60;
    d.CptHeaderLines = 1;
    d.CptColumnCount = 3;
    QWidget* dialog = form->ShowDialog(DialogKey::CptData);
    Settle();
    if (!dialog) return;
    dialog->findChild<TDataEdit*>(QStringLiteral("DataEdit6"))->SetNumber(1000);
    if (button) {
      dialog->findChild<QToolButton*>(QLatin1String(button))->click();
      Settle();
      if (QMdiSubWindow* graph = form->MdiArea()->activeSubWindow()) {
        graph->setGeometry(QRect(QPoint(500, 0), QSize(700, form->MdiArea()->height())));
      }
      Settle();
    }
  }

  QTemporaryDir folder;
  std::unique_ptr<TMainForm> form;
};

QImage CptShot(const char* button) {
  CptScene scene(button);
  return scene.form->grab().toImage();
}

struct Shot {
  const char* name;
  std::function<QImage()> take;
};

Shot GraphWindow(const char* name, TGraphPlot ProjectGraphs::*graph) {
  return {name, [graph] { return GraphShot(graph); }};
}

const std::vector<Shot> kShots = {
    {"main-window", [] { return MainWindow()->grab().toImage(); }},
    {"file-menu", [] { return MenuShot(&TMainActions::FileMenu); }},
    {"data-menu", [] { return MenuShot(&TMainActions::DataMenu); }},
    {"options-menu", [] { return MenuShot(&TMainActions::OptionsMenu, &TMainActions::UnitsMenu); }},
    {"computation-menu", [] { return MenuShot(&TMainActions::ComputationMenu); }},
    {"graphics-menu", [] { return MenuShot(&TMainActions::GraphicsMenu); }},
    {"help-menu", [] { return MenuShot(&TMainActions::HelpMenu); }},
    {"window-menu",
     [] {
       auto form = MainWindow();
       form->Tables().D->ShowEditor();
       form->Tables().TblTZDepth->ShowEditor();
       form->Tables().Sectionaldata->ShowEditor();
       Settle();
       form->Actions().WindowCascade->trigger();
       Settle();
       return WithMenu(*form, form->Actions().WindowMenu);
     }},
    {"soil-layers-table", [] { return TableShot([](TMainForm& f) -> TGridTable& { return *f.Tables().D; }); }},
    {"sand-layer-table",
     [] { return TableShot([](TMainForm& f) -> TGridTable& { return *f.Tables().D->Cell(2, 0).AsTable(); }); }},
    {"clay-layer-table",
     [] {
       return TableShot([](TMainForm& f) -> TGridTable& {
         f.Tables().D->Cell(0, 0).SetAsInteger(2);  // clay
         return *f.Tables().D->Cell(2, 0).AsTable();
       });
     }},
    GraphWindow("graph-unit-skin-friction", &ProjectGraphs::pltUSkin),
    GraphWindow("graph-skin-friction", &ProjectGraphs::pltSkin),
    GraphWindow("graph-tip-resistance", &ProjectGraphs::pltTip),
    GraphWindow("graph-total-capacity", &ProjectGraphs::pltTotal),
    GraphWindow("graph-load-distribution", &ProjectGraphs::pltLoad),
    GraphWindow("graph-combined", &ProjectGraphs::pltCombine),
    GraphWindow("graph-axial-load-settlement", &ProjectGraphs::pltAxial),
    GraphWindow("graph-q-w", &ProjectGraphs::PltQw),
    GraphWindow("graph-t-z", &ProjectGraphs::pltTZcurves),
    GraphWindow("graph-extra-t-z", &ProjectGraphs::PltExtraTZ),
    {"graph-plot-menu", PlotMenuShot},
    {"graph-legend-dialog",
     [] { return GraphDialogShot([](TGraphPlot& g) { return new TfrmLineNames(TLineNames(g)); }); }},
    {"graph-active-curves-dialog",
     [] { return GraphDialogShot([](TGraphPlot& g) { return new TfrmActiveLines(TActiveLines(g)); }); }},
    {"graph-caption-dialog",
     [] { return GraphDialogShot([](TGraphPlot& g) { return new TfrmGraphCaption(g.Caption, g.CaptionOnTop); }); }},
    {"graph-save-attributes-dialog",
     [] { return GraphDialogShot([](TGraphPlot&) { return new TdlgFormat(TPictureSize{}); }); }},
    {"soil-pile-profile", SideViewShot},
    {"export-dialog",
     [] {
       // A pile under tension with its results: no tip resistance, no Q-w curve.
       QTemporaryDir folder;
       const QString name = QStringLiteral("three-methods-tension-si");
       for (const char* extension : {".ks6d", ".cpt", ".ks6p"})
         QFile::copy(QStringLiteral(KESTRO_TEST_DATA "/golden/") + name + QLatin1String(extension),
                     folder.filePath(name + QLatin1String(extension)));
       auto form = MainWindow();
       form->OpenProject(folder.filePath(name + QStringLiteral(".ks6d")), ProjectLayout::Current);
       TDlgExport dialog(*form);
       dialog.show();
       Settle();
       return dialog.grab().toImage();
     }},
    {"soil-layers-english", [] { return SoilLayersShot(false); }},
    {"soil-layers-si", [] { return SoilLayersShot(true); }},
    {"soil-data-sand-english", [] { return SoilDataShot(0, false); }},
    {"soil-data-sand-si", [] { return SoilDataShot(0, true); }},
    {"soil-data-clay-english", [] { return SoilDataShot(1, false); }},
    {"soil-data-clay-si", [] { return SoilDataShot(1, true); }},
    {"soil-data-silt-english", [] { return SoilDataShot(0, false, true); }},
    {"soil-data-silt-si", [] { return SoilDataShot(0, true, true); }},
    {"cpt-data-window", [] { return CptShot(nullptr); }},
    {"cpt-plot-qc", [] { return CptShot("Image1"); }},
    {"cpt-plot-spt", [] { return CptShot("SpeedButton1"); }},
    {"cpt-plot-su", [] { return CptShot("SpeedButton2"); }},
    {"about-box",
     [] {
       TAboutBox about;
       about.show();
       Settle();
       return about.grab().toImage();
     }},
};

}  // namespace

int main(int argc, char* argv[]) {
  // A fresh settings folder with a few recent files, the same every time.
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: kestro_screenshots OUTPUT_FOLDER [NAME...]\n");
    return 2;
  }
  // Absolute: opening a project makes its folder the current one.
  const QDir out(QDir(args.first()).absolutePath());
  QDir().mkpath(out.path());
  const QStringList wanted = args.mid(1);

  MessageRecorder messages;
  FileDialogRecorder files;
  LauncherRecorder launcher;
  ModalRecorder modal;
  {
    TProgramSettings settings;
    for (const char* name : {"Jobs/Pier 12.ks6d", "Jobs/Abutment A.ks6d", "Old/Test pile.ksd"})
      settings.RecentFiles.Add(QDir::current().filePath(QLatin1String(name)));
    WriteProgramSettings(*OpenProgramSettings(), settings);
  }

  std::vector<std::pair<QString, std::function<QImage()>>> pictures;
  for (const Shot& shot : kShots) pictures.emplace_back(QLatin1String(shot.name), shot.take);
  for (const DialogShotEntry& entry : kDialogShots)
    for (const bool si : {false, true})
      pictures.emplace_back(QLatin1String(entry.name) + (si ? QStringLiteral("-si") : QStringLiteral("-english")),
                            [&entry, si] { return DialogShot(entry.key, si, entry.before, entry.after); });

  int written = 0;
  for (const auto& [name, take] : pictures) {
    if (!wanted.isEmpty() && !wanted.contains(name)) continue;
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!take().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
    ++written;
  }
  return written > 0 ? 0 : 1;
}
