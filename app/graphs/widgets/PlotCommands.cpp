/*
 * Connects the dialog items of a graph window's Plot menu to handlers that run each dialog
 * modally, change the graph only after OK, and then tell the form what changed. Saving asks first
 * for a file and format, then for the picture size, which is remembered for the session, and
 * reports a failed save with a message. Page Setup writes the shared page layout that Print reads.
 * HasPrinter is asked each time the menu opens, so Page Setup is enabled or disabled as the
 * printer state is then.
 */
#include "PlotCommands.h"

#include "ActiveLinesDialog.h"
#include "FileDialogs.h"
#include "GraphCaptionDialog.h"
#include "GraphPicture.h"
#include "GraphPlot.h"
#include "GraphPrinting.h"
#include "LineNamesDialog.h"
#include "MessageLayer.h"
#include "ModalRunner.h"
#include "PictureSizeDialog.h"
#include "PlotForm.h"
#include "PlotMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <vector>

namespace kestro {

namespace {

// Pairs a save dialog filter with the format it stands for; the position in the list is what the
// chosen filter index picks.
struct PictureFilter {
    FileFilter filter;
    PictureFormat format;
};

// The save dialog's filters, in order; the first is the bitmap the graph
// window has always saved.
const std::vector<PictureFilter>& PictureFilters()
{
    static const std::vector<PictureFilter> filters = {
        {{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("*.bmp")}, PictureFormat::Bmp},
        {{QStringLiteral("PNG picture (*.png)"), QStringLiteral("*.png")}, PictureFormat::Png},
        {{QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("*.svg")}, PictureFormat::Svg},
        {{QStringLiteral("PDF document (*.pdf)"), QStringLiteral("*.pdf")}, PictureFormat::Pdf},
    };
    return filters;
}

// The chosen name with the format's extension when the user typed none.
QString WithExtension(const QString& path, PictureFormat format)
{
    // A name without a suffix, such as "plot", gets a dot and the chosen format's extension;
    // "plot.txt" already has a suffix and is kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + PictureExtension(format) : path;
}

} // namespace

// A function-local static, made on first use and shared by every graph window for the rest of the
// program's run.
TPictureSize& LastPictureSize()
{
    static TPictureSize size;
    return size;
}

// As a child of the form, the commands object is deleted with it; HasPrinter starts as the
// PrinterInstalled check.
TPlotCommands::TPlotCommands(TPlotForm& form) : QObject(&form), HasPrinter(PrinterInstalled), form_(form)
{
    setObjectName(QStringLiteral("PlotCommands"));
    connect(form.GraphTitleAction(), &QAction::triggered, this, &TPlotCommands::GraphTitle);
    connect(form.EditLegendAction(), &QAction::triggered, this, &TPlotCommands::EditLegend);
    connect(form.ActiveCurvesAction(), &QAction::triggered, this, &TPlotCommands::ActiveCurves);
    connect(form.PrintAction(), &QAction::triggered, this, &TPlotCommands::Print);
    connect(form.PageSetupAction(), &QAction::triggered, this, &TPlotCommands::PageSetup);
    connect(form.SaveToDiskAction(), &QAction::triggered, this, &TPlotCommands::SaveToDisk);
    // Page Setup needs a printer's pages; Print works without one (PDF).
    connect(&form.PlotMenu()->Menu(), &QMenu::aboutToShow, this,
            [this] { form_.PageSetupAction()->setEnabled(HasPrinter()); });
}

void TPlotCommands::GraphTitle()
{
    TGraphPlot& graph = form_.Graph();
    // The dialog starts from the present caption and its placement; nothing is written back on
    // Cancel.
    TfrmGraphCaption dialog(graph.Caption, graph.CaptionOnTop, &form_);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    graph.Caption = dialog.Caption();
    graph.CaptionOnTop = dialog.OnTop();
    form_.CaptionChanged();
}

void TPlotCommands::EditLegend()
{
    // The names are taken from the graph into the dialog and applied back only after OK;
    // CurvesChanged then rebuilds the legend and menu.
    TfrmLineNames dialog(TLineNames(form_.Graph()), &form_);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    dialog.Names().ApplyTo(form_.Graph());
    form_.CurvesChanged();
}

void TPlotCommands::ActiveCurves()
{
    TfrmActiveLines dialog(TActiveLines(form_.Graph()), &form_);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    dialog.Lines().ApplyTo(form_.Graph());
    form_.CurvesChanged();
}

void TPlotCommands::Print()
{
    // The callback draws through the form's PaintPicture into whatever page rectangle and
    // resolution PrintPage supplies.
    PrintPage(
        form_, HasPrinter(), GraphPageLayout(), form_.Graph().Caption,
        [this](QPainter& painter, const QRect& page, int ppi) { form_.PaintPicture(painter, page, ppi); });
}

void TPlotCommands::PageSetup()
{
    // Checked again here because the printer may have gone since the menu enabled the item.
    if (!HasPrinter())
        return;
    // A temporary printer carries the stored layout into the dialog; the result is converted to
    // inches before it replaces the shared layout.
    QPrinter printer(QPrinter::HighResolution);
    ApplyGraphPageLayout(printer);
    QPageSetupDialog dialog(&printer, &form_);
    dialog.setObjectName(QStringLiteral("PageSetupDialog"));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    GraphPageLayout() = layout;
}

void TPlotCommands::SaveToDisk()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save Graph As");
    for (const PictureFilter& f : PictureFilters())
        request.filters.push_back(f.filter);
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<FileChoice> choice = ChooseFile(request);
    if (!choice)
        return;
    // The filter index counts from 1; clamping keeps an index outside the list in range, e.g. 0
    // picks the bitmap and 7 picks PDF.
    const int index = std::clamp(choice->filterIndex, 1, static_cast<int>(PictureFilters().size())) - 1;
    const PictureFormat format = PictureFilters()[static_cast<std::size_t>(index)].format;

    // The dialog proposes the last size; the new size is stored after OK and before saving, so it
    // is remembered even when the save fails.
    TdlgFormat dialog(LastPictureSize(), &form_);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    LastPictureSize() = dialog.Size();

    // The extension is added only now, from the format of the chosen filter.
    const QString path = WithExtension(choice->path, format);
    const TPictureResult result =
        SaveGraphPicture(path, format, form_.Graph(), form_.PictureView(), dialog.Size());
    // A successful save shows nothing; only these two outcomes produce a message.
    if (result.Outcome == PictureOutcome::NotEnoughMemory)
        ShowInformation(kNotEnoughMemory);
    else if (result.Outcome == PictureOutcome::NotWritten)
        TellFileNotWritten(path, result.Problem);
}

} // namespace kestro
