#include "Project.h"

#include "CptFile.h"
#include "CptGraph.h"
#include "EngineLimits.h"
#include "GrlweapFile.h"
#include "MessageLayer.h"
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kestro {

namespace {

void FillLayer(TGridTable& soil, int row, const LayerRecord& layer)
{
    // The soil type first: it gives the row a fresh data table of its type.
    soil.Cell(kSoilTypeColumn, row).SetAsInteger(layer.SoilType);
    soil.Cell(kBottomDepthColumn, row).SetAsFloat(layer.BottomDepth);
    soil.Cell(kMaxSideFrictionColumn, row).SetAsFloat(layer.MaxSideFriction);
    soil.Cell(kMaxEndBearingColumn, row).SetAsFloat(layer.MaxEndBearing);
    soil.Cell(kSideFactorColumn, row).SetAsFloat(layer.SideFactor);
    soil.Cell(kEndFactorColumn, row).SetAsFloat(layer.EndFactor);
    TGridTable& data = *soil.Cell(kLayerDataColumn, row).AsTable();
    const int columns = std::min(data.ColumnCount(), static_cast<int>(layer.Rows[0].size()));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < columns; ++c) {
            const long double value = layer.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (data.Columns(c).Key() == ColumnKey::Int)
                data.Cell(c, r).SetAsInteger(static_cast<int>(value));
            else
                data.Cell(c, r).SetAsFloat(value);
        }
}

} // namespace

TProject::TProject() : tables_(BuildProjectTables()) { CreateDefault(); }

TProject::~TProject() = default;

bool TProject::Changed() const
{
    const auto tables = tables_->All();
    return changed_ ||
        std::any_of(tables.begin(), tables.end(), [](const TGridTable* t) { return t->Changed(); });
}

void TProject::SetChanged(bool changed)
{
    changed_ = changed;
    if (!changed)
        for (TGridTable* t : tables_->All())
            t->SetChanged(false);
}

bool TProject::MustSaveAs() const
{
    return partialLoad_ || data_.DataFileName == kNewProjectName ||
        QFileInfo(data_.DataFileName).suffix().toLower() == QLatin1String("ksd");
}

void TProject::SetDataFileName(const QString& path)
{
    data_.DataFileName = QFileInfo(path).absoluteFilePath();
    // A name the user chose: the partial project may go there.
    partialLoad_ = false;
}

void TProject::ResetTables(UnitSystem units)
{
    // Emptied first, so that nothing old is converted. D keeps one fresh layer.
    for (TGridTable* t : tables_->All()) {
        t->SetRowCount(0);
        t->SetTableUnits(units);
    }
}

void TProject::RaiseTablesToMinRows()
{
    for (TGridTable* t : tables_->All())
        if (t->RowCount() < t->MinRows())
            t->SetRowCount(t->MinRows());
}

void TProject::ResetCptGraphs()
{
    graphs_.MotionInput.SetCurveCount(0);
    graphs_.QcvsSPT.SetCurveCount(0);
}

void TProject::CreateDefault()
{
    data_ = TProgramData {};
    ResetTables(data_.UnitSystem);
    RaiseTablesToMinRows();
    ResetCptGraphs();
    partialLoad_ = false;
    SetChanged(false);
}

void TProject::Apply(const ProjectFileRecord& record)
{
    data_ = record.Data;
    ResetCptGraphs();
    ResetTables(data_.UnitSystem);
    TGridTable& soil = *tables_->D;
    if (!record.Layers.empty())
        soil.SetRowCount(static_cast<int>(record.Layers.size()));
    for (std::size_t i = 0; i < record.Layers.size(); ++i)
        FillLayer(soil, static_cast<int>(i), record.Layers[i]);
    TGridTable& depths = *tables_->TblTZDepth;
    depths.SetRowCount(static_cast<int>(record.TZDepths.size()));
    for (std::size_t i = 0; i < record.TZDepths.size(); ++i)
        depths.Cell(0, static_cast<int>(i)).SetAsFloat(record.TZDepths[i]);
    TGridTable& areas = *tables_->Sectionaldata;
    areas.SetRowCount(static_cast<int>(record.AreaRows.size()));
    for (std::size_t i = 0; i < record.AreaRows.size(); ++i) {
        areas.Cell(0, static_cast<int>(i)).SetAsFloat(record.AreaRows[i].Distance);
        areas.Cell(1, static_cast<int>(i)).SetAsFloat(record.AreaRows[i].Area);
    }
    RaiseTablesToMinRows();
}

bool TProject::LoadFromFile(const QString& path, ProjectLayout layout)
{
    ProjectFileRecord record;
    record.Data.DataFileName = QFileInfo(path).absoluteFilePath();
    bool whole = true;
    try {
        TWordReader reader(record.Data.DataFileName);
        ReadProjectFile(reader, layout, record);
    } catch (const EInOutError& e) {
        ShowInformation(e.message());
        whole = false;
    }
    try {
        Apply(record);
    } catch (...) {
        // Never a half-filled project: a new one, and the error goes on.
        CreateDefault();
        throw;
    }
    ReadCptBeside();
    partialLoad_ = !whole;
    SetChanged(!whole);
    return whole;
}

void TProject::ReadCptBeside()
{
    const QString path = ChangeFileExt(data_.DataFileName, QStringLiteral(".cpt"));
    if (!QFileInfo::exists(path))
        return;
    try {
        TWordReader reader(path);
        CptFileContent content = ReadCptFile(reader);
        ConvertCptPoints(content.Points, content.Units, data_.UnitSystem);
        SetCptPoints(content.Points);
    } catch (const EInOutError&) {
        ShowInformation(QString::fromLatin1(kCptReadErrorMessage));
    }
}

void TProject::RequireOwnName(const QString& path) const
{
    // Same spelling, or one file under two names (a link).
    const QFileInfo file(path);
    const QFileInfo project(data_.DataFileName);
    if (file.absoluteFilePath() == project.absoluteFilePath() ||
        (file.exists() && file.canonicalFilePath() == project.canonicalFilePath()))
        throw EInOutError(QString::fromLatin1(kSharedNameMessage).arg(path, data_.DataFileName));
}

namespace {

// The file exists and holds exactly these bytes.
bool HoldsExactly(const FileImage& image)
{
    QFile file(image.Path);
    return file.size() == image.Bytes.size() && file.open(QIODevice::ReadOnly) &&
        file.readAll() == image.Bytes;
}

} // namespace

void TProject::SaveToFile()
{
    data_.PrepareForSave();
    const QByteArray project = FormatProjectFile(data_, *tables_);
    std::vector<TFloatPoint> points = CptPoints();
    // The engine holds no more points than this.
    if (points.size() > static_cast<std::size_t>(kMaxCptPoints))
        points.resize(static_cast<std::size_t>(kMaxCptPoints));
    const QByteArray cpt = FormatCptFile(data_.UnitSystem, points);
    const QString cptFile = ChangeFileExt(data_.DataFileName, QStringLiteral(".cpt"));
    RequireOwnName(cptFile);
    // Both files or neither: a new project beside the CPT points of the
    // former one would be read back as a project nobody saved.
    const std::vector<FileImage> files {{data_.DataFileName, project}, {cptFile, cpt}};
    // A save that would change no byte leaves the files, and their times, as
    // they are: the results of a run stay newer than the project they were
    // computed from, which the calculation package checks.
    if (std::all_of(files.begin(), files.end(), HoldsExactly)) {
        data_.CptFileName = cptFile;
        SetChanged(false);
        return;
    }
    if (filesWriter_)
        filesWriter_(files);
    else
        WriteFilesTogether(files, writer_);
    data_.CptFileName = cptFile;
    SetChanged(false);
}

bool TProject::WriteGrlweapFile()
{
    if (data_.ResultCount <= 0)
        return false;
    const QString path = ChangeFileExt(data_.DataFileName, QStringLiteral(".gwi"));
    RequireOwnName(path);
    WriteFilesTogether({{path, FormatGrlweapFile(data_)}}, writer_);
    data_.GwiFileName = path;
    return true;
}

void TProject::SetUnitSystem(int code)
{
    const UnitSystem to = ProjectUnitSystem(code);
    const UnitSystem from = data_.UnitSystem;
    if (to == from)
        return;
    data_.ConvertUnits(to);
    // D passes the new system on to every layer's data table.
    for (TGridTable* t : tables_->All())
        t->SetTableUnits(to);
    if (graphs_.MotionInput.CurveCount() > 0) {
        ConvertCptPoints(graphs_.MotionInput.Curve(0).Points, from, to);
        LabelCptAxes(graphs_.MotionInput, to);
    }
    // N or Su drawn from the points in the old units (Su in ksf or kPa, with
    // its caption): the next plot of the CPT data window draws them afresh.
    graphs_.QcvsSPT.SetCurveCount(0);
    changed_ = true;
    if (OnUnitSystemChanged)
        OnUnitSystemChanged();
}

std::vector<TFloatPoint> TProject::CptPoints() const
{
    return CptPointsOf(graphs_.MotionInput, data_.CptPointCount);
}

void TProject::SetCptPoints(const std::vector<TFloatPoint>& points)
{
    ShowCptPoints(graphs_.MotionInput, points, data_.UnitSystem);
    data_.CptPointCount = static_cast<int>(points.size());
}

} // namespace kestro
