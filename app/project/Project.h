#pragma once
// TProject: the one project of the program, without any window. It holds
// the project model (TProgramData), the project's tables, the graphs (the
// ten result graphs and the two of the CPT data) and the project-changed
// flag, and moves the project to and from its files.
//
// The object lives as long as the main window; File New and File Open
// replace its content, never the object: the tables find their templates by
// global identifiers, so a second set of tables must never live beside the
// first.
//
//   TProject project;
//   project.Data().TotalLength = 60;            // fields of TProgramData
//   project.Tables().D->Cell(1, 0).SetAsFloat(80);
//   project.Graphs().pltSkin.SetCurveCount(2);
//   project.SetChanged(true);                    // after an edit
//   project.SetDataFileName("/jobs/pile.ks6d");
//   project.SaveToFile();                         // EInOutError on failure

#include "GraphLine.h"
#include "ProgramData.h"
#include "ProjectFileLayout.h"
#include "ProjectFiles.h"
#include "ProjectGraphs.h"
#include "ProjectTables.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestro {

struct ProjectFileRecord;

class TProject {
public:
    // A new project (CreateDefault).
    TProject();
    ~TProject();
    TProject(const TProject&) = delete;
    TProject& operator=(const TProject&) = delete;

    TProgramData& Data() { return data_; }
    const TProgramData& Data() const { return data_; }
    ProjectTables& Tables() const { return *tables_; }
    ProjectGraphs& Graphs() { return graphs_; }
    const ProjectGraphs& Graphs() const { return graphs_; }

    // The project counts as changed when its flag or the changed flag of any
    // table is set. Clearing clears the tables' flags too.
    bool Changed() const;
    void SetChanged(bool changed);

    // Whether File Save must ask for a name: a project never saved, one read
    // from an older ".ksd" file, or one whose file could not be read whole
    // (its file is never overwritten by the partial project).
    bool MustSaveAs() const;
    // The project's file from now on (kept as an absolute path).
    void SetDataFileName(const QString& path);

    // A new project: the defaults of TProgramData in English units, every
    // table emptied and raised to its MinRows, no CPT points, not changed.
    // The caller closes the project's windows first.
    void CreateDefault();

    // Replaces the project by the one in a project data file and the CPT
    // points of the ".cpt" file beside it. A file that cannot be read whole
    // shows the reader's message (information box) and keeps what was read
    // before, with defaults after; the project then counts as changed and
    // must be saved under a name (MustSaveAs). A damaged ".cpt" shows "There
    // was an error reading the input CPT file." and leaves no points.
    // Returns whether the project file was read whole.
    bool LoadFromFile(const QString& path, ProjectLayout layout);

    // Writes the project data file (DataFileName) and the CPT data file
    // beside it, both complete or neither (WriteFilesTogether). Clears the
    // changed flags only when both were written; raises EInOutError
    // otherwise, also before writing anything when the CPT data file would
    // be the project data file itself (a project named "pile.cpt"). File
    // Save goes through Save As (SetDataFileName) while MustSaveAs() holds.
    void SaveToFile();

    // Writes the GRLWEAP input file beside the project (".gwi", kept in
    // GwiFileName) from the capacity results of the load-transfer method,
    // complete or not at all. Without results (ResultCount 0) nothing is
    // written and false is returned. Raises EInOutError when the file
    // cannot be written or would be the project data file itself.
    bool WriteGrlweapFile();

    // Switches the unit system (a code above 2 is SI, below 1 English):
    // converts the fields, every table and the CPT points once, empties the
    // graph of values converted from the points (QcvsSPT), marks the project
    // changed and calls OnUnitSystemChanged. The same system again changes
    // nothing.
    void SetUnitSystem(int code);
    // Called after a unit switch: open input windows reload from the project.
    std::function<void()> OnUnitSystemChanged;

    // The CPT points: MotionInput's first curve (qc as x, depth as y), at
    // most CptPointCount of them. Setting them sets CptPointCount and the
    // graph's qc captions.
    std::vector<TFloatPoint> CptPoints() const;
    void SetCptPoints(const std::vector<TFloatPoint>& points);

    // How SaveToFile and WriteGrlweapFile put the bytes into their files
    // (WriteBytes unless replaced; ProjectFiles.h).
    void SetFileWriter(FileWriter writer) { writer_ = std::move(writer); }

    // How SaveToFile places the two files of a save: together, each through a
    // temporary file flushed to disk (WriteFilesTogether with the writer above)
    // unless replaced. A sweep's variants in its private scratch folder are
    // written plainly: a flush of each of a hundred files would take most of
    // the sweep's time.
    using FilesWriter = std::function<void(const std::vector<FileImage>& files)>;
    void SetFilesWriter(FilesWriter writer) { filesWriter_ = std::move(writer); }

private:
    void ResetTables(UnitSystem units);
    void RaiseTablesToMinRows();
    void ResetCptGraphs();
    void Apply(const ProjectFileRecord& record);
    void ReadCptBeside();
    // Raises EInOutError when `path` names the project data file.
    void RequireOwnName(const QString& path) const;

    TProgramData data_;
    std::unique_ptr<ProjectTables> tables_;
    ProjectGraphs graphs_;
    bool changed_ = false;
    bool partialLoad_ = false; // the last load stopped early
    FileWriter writer_ = WriteBytes;
    FilesWriter filesWriter_;
};

} // namespace kestro
