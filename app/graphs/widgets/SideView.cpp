/*
 * The Elevation View window builds a soil-pile profile from the project in ChildEntered and keeps
 * it in profile_. An inner canvas widget passes its paint and mouse-move events to PaintCanvas and
 * MouseAt. PaintCanvas records in failed_ whether the drawing could be laid out, and MouseAt reads
 * that flag, so a depth appears in the caption only after a successful paint. Print draws the same
 * stored profile onto a landscape page, with a pen scaled to the printer's resolution.
 */
#include "SideView.h"

#include "GraphPrinting.h"
#include "ProfileInput.h"
#include "Project.h"
#include "SoilProfilePainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kestro {

namespace {

const QString kTitle = QStringLiteral("Elevation View");
constexpr QSize kOpeningSize(420, 480);

} // namespace

// The drawing area: paints through the window and reports the mouse.
class TSideViewCanvas : public QWidget {
public:
    explicit TSideViewCanvas(TDlgSideView& view) : QWidget(&view), view_(view)
    {
        setObjectName(QStringLiteral("SideViewCanvas"));
        // Mouse tracking makes mouseMoveEvent arrive without a button held, so the caption can
        // follow the pointer.
        setMouseTracking(true);
        // There is no automatic fill; the window's background colour is handed to the profile
        // painter in PaintCanvas instead.
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        view_.PaintCanvas(painter);
    }
    // Only the vertical position is passed on, since MouseAt maps a row to a depth.
    void mouseMoveEvent(QMouseEvent* event) override { view_.MouseAt(event->position().toPoint().y()); }

private:
    TDlgSideView& view_;
};

// HasPrinter starts as PrinterInstalled and can be replaced after construction, before Print is
// called.
TDlgSideView::TDlgSideView(const TProject& project, QWidget* parent) :
  QWidget(parent), HasPrinter(PrinterInstalled), project_(project)
{
    setObjectName(QStringLiteral("DlgSideView"));
    // The window deletes itself when closed, so the close() in CloseWithoutStoring also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    geometryLabel_ = new QLabel(QStringLiteral("Pile Geometry"), this);
    geometryLabel_->setObjectName(QStringLiteral("lblPileGeometry"));
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    connect(print, &QPushButton::clicked, this, &TDlgSideView::Print);
    canvas_ = new TSideViewCanvas(*this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(geometryLabel_);
    bar->addStretch(1);
    bar->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(canvas_, 1);
    resize(kOpeningSize);
    // The profile is built at construction so the first paint has data; canvas_ must already exist
    // because ChildEntered calls its update().
    ChildEntered();
}

void TDlgSideView::ChildEntered()
{
    profile_ = BuildSoilPileProfile(ProfileInputOf(project_));
    canvas_->update();
}

void TDlgSideView::PaintCanvas(QPainter& painter)
{
    TProfileLooks looks;
    looks.Background = palette().color(QPalette::Window);
    looks.Text = palette().color(QPalette::WindowText);
    looks.Font = font();
    // A failed paint resets the caption, which drops any depth left from an earlier mouse move.
    failed_ = !PaintSoilPileProfile(painter, canvas_->rect(), profile_, ProfileMedium::Screen, looks);
    if (failed_)
        setWindowTitle(kTitle);
}

void TDlgSideView::MouseAt(int row)
{
    // The fit is recomputed on every move from the current canvas size, so a resized window is
    // followed without any cached mapping.
    const std::optional<TProfileExtents> fitted = FitProfileToPage(profile_.Extents, canvas_->size());
    if (failed_ || profile_.Layers.empty() || !fitted)
        return;
    const double depth = TProfileMapping(*fitted, canvas_->size()).DepthAt(row);
    setWindowTitle(kTitle + ProfileDepthCaption(depth));
}

void TDlgSideView::Print()
{
    QPageLayout layout = GraphPageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    // The label's font is copied into the callback so the printed text uses the same font as the
    // window's bar.
    const QFont font = geometryLabel_->font();
    // The callback captures this and draws profile_ as it stands when the page is painted, with
    // the page rectangle and resolution that PrintPage supplies.
    PrintPage(*this, HasPrinter(), layout, QStringLiteral("Soil-Pile Profile"),
              [this, font](QPainter& painter, const QRect& page, int ppi) {
                  TProfileLooks looks;
                  looks.Font = font;
                  // A pen of a point (1/72 in), as thick on paper as the screen's pixel looks.
                  looks.PenWidth = std::max(1, static_cast<int>(std::lround(ppi / 72.0)));
                  PaintSoilPileProfile(painter, page, profile_, ProfileMedium::Print, looks);
              });
}

} // namespace kestro
