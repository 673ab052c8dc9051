#pragma once
// The commands of a graph window's Plot menu that open dialogs: Graph Title,
// Edit Legend, Active Curves, Print, Page Setup and Save To Disk. Every
// dialog runs through the modal runner and every file is chosen through the
// file dialogs, so tests answer them without a screen; each dialog works on
// a copy and the graph changes only when it ends with OK.

#include "PictureSize.h"

#include <QObject>
#include <functional>

namespace kestro {

class TPlotForm;

class TPlotCommands : public QObject {
    Q_OBJECT

public:
    // Connects the items of the form's Plot menu; a child of the form.
    explicit TPlotCommands(TPlotForm& form);

    void GraphTitle();
    void EditLegend();
    void ActiveCurves();
    // With a printer installed: the print dialog, then the graph on its
    // page. Without one: a PDF file chosen in a save dialog, written whole
    // or not at all.
    void Print();
    // The page size, orientation and margins of every graph window's
    // printing; disabled without a printer (a PDF file gets Letter with
    // 1 inch margins, or what was set up while a printer was there).
    void PageSetup();
    // A picture file: the save dialog (BMP, PNG, SVG or PDF, the format the
    // chosen filter names), then the Save Attributes dialog for its size.
    void SaveToDisk();

    // Whether a printer is installed (PrinterInstalled unless a test says).
    std::function<bool()> HasPrinter;

private:
    TPlotForm& form_;
};

// The picture size the Save Attributes dialog proposes: what the user chose
// last in this session, at first 6 x 4 inches at 72 pixels per inch.
TPictureSize& LastPictureSize();

} // namespace kestro
