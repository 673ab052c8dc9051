#pragma once
// The "Data of Cone Penetration Test" window without a screen: the name of a
// cone-penetration source file and its layout (data lines, header lines,
// columns), the stress factor Ua, and the three plots that read the file
// into the project's CPT points.
//
//   TCptDataModel model;
//   model.Load(project.Data());
//   model.SourceFile = "cpt1.txt";
//   model.Store(project);                 // the project-changed flag follows
//   CptPlotOutcome shown = model.Plot(project, CptPlot::Su);
//   // the CPT points now hold Ua × qc; QcvsSPT the converted Su
//
// The five CPT fields of the project are not part of its data file; the CPT
// points reach the engine through the ".cpt" file written on every save.

#include "CptConversion.h"
#include "CptSourceReader.h"
#include "ProgramData.h"

#include <QString>
#include <vector>

namespace kestro {

class TProject;

// Ua is kept below this (and the window keeps no minimum).
inline constexpr long double kCptMaxStressFactor = 1e100L;

struct CptPlotOutcome {
    // The graphs whose points were replaced (MotionInput, and QcvsSPT for N
    // and Su): their windows read their ranges from the old points and must
    // close.
    std::vector<TGraphPlot*> Replaced;
    // The graph to show after a reading of the whole file: MotionInput for
    // qc, QcvsSPT for N and Su; nullptr when nothing is to be shown.
    TGraphPlot* Shown = nullptr;
};

class TCptDataModel {
public:
    // What the window shows; Load brings the project's values within the
    // fields' limits.
    QString SourceFile;
    int DataLines = kCptMinDataLines;
    int HeaderLines = 0;
    int ColumnCount = kCptMinColumns;
    // Ua: multiplies the file's qc so that it is in ksf (English units) or kPa
    // (SI), e.g. 1000 for a file in MPa used in SI. Kept while the window
    // exists; never stored in the project.
    long double StressFactor = 1;

    void Load(const TProgramData& data);
    // Writes the name and the three counts. The project counts as changed
    // when the name changes, or a count the user changed differs from the
    // project's; a count the window only brought within its limits (a new
    // project holds 0 data lines) is written without that.
    void Store(TProject& project) const;

    // Reads SourceFile with the layout shown. A missing file: the plain
    // message "File <name> does not exists", nothing changes. Otherwise the
    // points read (qc × Ua as x, depth as y) become the project's CPT points
    // and CptPointCount, also the points read before a failure; N and Su
    // go into QcvsSPT (a qc plot of other points empties it). A file that
    // cannot be read whole shows "There was an error reading the input CPT
    // file." and nothing is to be shown. New points mark the project changed
    // (the ".cpt" written on save differs).
    CptPlotOutcome Plot(TProject& project, CptPlot plot) const;

    CptSourceLayout Layout() const { return {DataLines, HeaderLines, ColumnCount}; }

private:
    struct Counts {
        int DataLines = 0;
        int HeaderLines = 0;
        int ColumnCount = 0;
    };
    Counts shown_; // the counts as loaded, within the limits
};

// "File " + name + " does not exists", as the window says it.
QString CptMissingFileMessage(const QString& name);

} // namespace kestro
