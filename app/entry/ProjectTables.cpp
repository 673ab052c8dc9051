/*
 * Builds the project's grid tables: sand, clay and silt layer templates, a second clay table, the
 * soil layer table that refers to the templates by identifier, and tables for t-z depths, the soil
 * profile and cross-section areas. Float, Int and Table create columns and tables, splitting
 * headings at "|". BuildProjectTables fills a ProjectTables and then sets each table to its
 * minimum row count and clears its changed flag, so a new project starts unchanged.
 */
#include "ProjectTables.h"

#include "EngineLimits.h"

namespace kestro {

namespace {

// Heading lines are given as one text with "|" between the lines (a "/"
// belongs to the heading itself, as in "Reduction/Resistance ").
QStringList Lines(const char* headings) { return QString::fromLatin1(headings).split(u'|'); }

// Units is a grid unit code such as "F/L2^2". An empty code converts nothing, since UnitFactor
// reads both sides as 1 and returns 1/1.
TFloatColumn& Float(TGridTable& t, const char* headings, const char* units = "", long double dflt = 0.0L)
{
    auto& c = t.Add<TFloatColumn>();
    c.Headings() = Lines(headings);
    c.Units = QString::fromLatin1(units);
    c.Default = dflt;
    return c;
}

// Sets the default and the bounds in one step, so every integer column states its own range.
TIntColumn& Int(TGridTable& t, const char* headings, int dflt, int minimum, int maximum)
{
    auto& c = t.Add<TIntColumn>();
    c.Headings() = Lines(headings);
    c.Default = dflt;
    c.Minimum = minimum;
    c.Maximum = maximum;
    return c;
}

// The identifier is the number that a TTableColumn's Templates use to name this table.
std::unique_ptr<TGridTable> Table(int identifier, const char* caption, int minRows, int maxRows,
                                  const char* topLeft = "")
{
    auto t = std::make_unique<TGridTable>();
    t->SetIdentifier(identifier);
    t->Caption = QString::fromLatin1(caption);
    t->SetMinRows(minRows);
    t->SetMaxRows(maxRows);
    t->TopLeft = QString::fromLatin1(topLeft);
    return t;
}

constexpr const char* kLayerLocation = "Location, 1=Top, 2=Bottom";

std::unique_ptr<TGridTable> SandTemplate()
{
    // Minimum and maximum are both 2, so each layer template always has exactly two rows, one for
    // the top and one for the bottom.
    auto t = Table(1, "Sand Layer Data", 2, 2, kLayerLocation);
    Float(*t, "Effective Unit |Weight,", "F/L2^3");
    Float(*t, "Friction |Angle (Deg.)");
    Int(*t, "Blow Counts |(optional)", 0, 0, 100);
    Float(*t, "Ko  ");
    Float(*t, "Bearing Capacity |Factor, Nq (API)");
    // Added like the other columns but not visible, so the columns after it keep their positions.
    Float(*t, "Qc from CPT|(optional), ", "F/L2^2").Visible = false;
    Float(*t, "Unit Skin Friction|(user specified), ", "F/L2^2");
    Float(*t, "Unit End Baering|(user Specified),", "F/L2^2");
    return t;
}

std::unique_ptr<TGridTable> ClayTemplate()
{
    auto t = Table(2, "Clay Layer Data", 2, 2, kLayerLocation);
    Float(*t, "Effective Unit |Weight,", "F/L2^3");
    Float(*t, "Undrained Shear|Strength,", "F/L2^2");
    Float(*t, "Remolded Shear |Strength,", "F/L2^2");
    Float(*t, "Plastic Index (PI)|(optional), %");
    Float(*t, "Yield Stress Ratio|YSR (optional), ");
    Float(*t, "Qc from CPT|(optional],", "F/L2^2");
    Float(*t, "Unit Skin Friction|(user specified),", "F/L2^2");
    Float(*t, "Unit End Bearing|(user specified),", "F/L2^2");
    return t;
}

std::unique_ptr<TGridTable> SiltTemplate()
{
    auto t = Table(19, "Silt Layer Data", 2, 2, kLayerLocation);
    Float(*t, "Effective Unit |Weight,", "F/L2^3");
    Float(*t, "Friction |Angle (Deg.)");
    Int(*t, "Blow Counts |(optional)", 0, 0, 100);
    Float(*t, "Ko  ");
    Float(*t, "Undrained Shear|Strength,", "F/L2^2");
    Float(*t, "Dummy"); // a spare column
    Float(*t, "Unit Skin Friction|(user specified),", "F/L2^2");
    Float(*t, "Unit End Bearing|(user specified),|", "F/L2^2");
    return t;
}

std::unique_ptr<TGridTable> Clay2Template()
{
    // No caption and no units on any column, so these values keep the same number in English and
    // SI.
    auto t = Table(6, "", 2, 2);
    for (const char* heading :
         {"Effective Unit Weight", "Cohesive strength", "Remold strength", "PI", "YSR", "Qc",
          "Unit Side Friction|(user specified)", "Unit End Bearing|(user specified)"})
        Float(*t, heading);
    return t;
}

std::unique_ptr<TGridTable> SoilLayers()
{
    auto t = Table(10, "Soil Properties", 1, kMaxSoilLayers, "Layer");
    // The project always has at least one layer: the project data file and
    // the engine need the bottom of the last one.
    t->KeepsMinRows = true;
    auto& type = t->Add<TEnumColumn>();
    type.Headings() = Lines("Soil Type");
    type.ValueNames = {QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt")};
    Float(*t, "Depth at Bottom |of each Layer", "L2");
    auto& data = t->Add<TTableColumn>();
    data.Headings() = Lines("Layer Data");
    // The identifiers 1, 2 and 19 are the sand, clay and silt templates built above, in the same
    // order as the soil type names.
    data.Templates = {{1, true}, {2, true}, {19, true}};
    Float(*t, "Max. Side Friction", "F/L2^2");
    Float(*t, "Max. End Bearing", "F/L2^2");
    // A new row starts at 1 rather than 0. With no units, the factor is never converted.
    Float(*t, "Reduction/Resistance |Factors on Side Friction", "", 1.0L);
    Float(*t, "Reduction/Resistance |Factors on End Bearing", "", 1.0L);
    return t;
}

} // namespace

// D is released explicitly, before the other members are destroyed.
ProjectTables::~ProjectTables() { D.reset(); }

// The templates come first, then the layer table, then the four other tables. BuildProjectTables
// walks this list to set up every table.
std::array<TGridTable*, 8> ProjectTables::All() const
{
    return {tblDataSand.get(), tblDataClay.get(), tblDataSilt.get(), tblClay2.get(),
            D.get(),           TblTZDepth.get(),  SoilProfile.get(), Sectionaldata.get()};
}

std::unique_ptr<ProjectTables> BuildProjectTables()
{
    auto p = std::make_unique<ProjectTables>();
    p->tblDataSand = SandTemplate();
    p->tblDataClay = ClayTemplate();
    p->tblDataSilt = SiltTemplate();
    p->tblClay2 = Clay2Template();
    p->D = SoilLayers();

    // Depths use the L2 code, which the unit table shows as feet or metres.
    p->TblTZDepth = Table(0, "Depths for Internally-generated t-z curves", 1, kMaxTZPrintDepths);
    Float(*p->TblTZDepth, "Depth below the ground|surface", "L2");

    p->SoilProfile = Table(209, "Soil Profile", 1, 0);
    // The bounds span the whole 32-bit range, so only the integer type limits this column.
    Int(*p->SoilProfile, "Layer Number", 0, INT32_MIN, INT32_MAX);
    Float(*p->SoilProfile, "Depth");

    p->Sectionaldata = Table(46, "Cross Section Area", 2, kMaxAreaRows);
    Float(*p->Sectionaldata, "Distance from |pile head,", "L2");
    Float(*p->Sectionaldata, "Cross section area,", "L^2");

    // For example, each layer template gets 2 rows, D, TblTZDepth and SoilProfile get 1, and
    // Sectionaldata gets 2.
    for (TGridTable* t : p->All()) {
        t->SetRowCount(t->MinRows());
        t->SetChanged(false);
    }
    return p;
}

} // namespace kestro
