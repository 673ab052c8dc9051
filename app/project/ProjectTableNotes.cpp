/*
 * Sets the comment text and the column visibility of the project's soil tables. Both public
 * functions walk the same tables through ForEachLayerTable: first the sand, clay and silt
 * templates, then the data table held in each row of D, each paired with a soil type.
 * SetProjectTableComments gives D its own comment and gives sand and clay tables fixed notes.
 * ApplyColumnVisibility sets the Visible flag of the columns its rule names, and lays out an open
 * editor again only when a flag really changed.
 */
#include "ProjectTableNotes.h"

#include "ProgramData.h"
#include "ProjectFileLayout.h"

#include <QStringList>
#include <functional>

namespace kestro {

namespace {

// Bullet put in front of each note of the soil layers comment.
const QChar kMiddleDot(0x00B7);

QString SoilLayersComment()
{
    const QStringList notes = {
        QStringLiteral(" If entries are left as zero, the program assumes no limits in side transfer"),
        QStringLiteral(
            " Use a very small number (eg. 0.001) for layers where load transfer should be ignored"),
        QStringLiteral(
            " The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters."),
        QStringLiteral(" The user can use the reduction factors for LRFD requirement or other design "
                       "considerations such as driving strength loss."),
    };
    // The heading stays alone on the first line. Each note then starts its own line with CR and
    // the dot, and the note's leading blank separates the dot from its text.
    QString comment = QStringLiteral("Max. Side Friction and Max. End Bearing:");
    for (const QString& note : notes)
        comment += u'\r' + kMiddleDot + note;
    return comment;
}

QString SandComment()
{
    // The lines are joined by a bare CR with nothing after the last one, the same separator
    // SoilLayersComment uses.
    return QStringList {
        QStringLiteral(
            "Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero"),
        QStringLiteral("API recommendations for Ko (coefficient of lateral earth pressure) are:"),
        QStringLiteral("Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles"),
        QStringLiteral(
            "API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to "
            "the density of sand"),
        QStringLiteral("Ko and Nq are required input, but only used by the API method "),
        QStringLiteral("These values may be different for other computation methods (FHWA, USACE, etc.)"),
        QStringLiteral(
            "The interface friction angle is 5 degrees less than the inputted internal friction angle"),
    }
        .join(u'\r');
}

QString ClayComment()
{
    return QStringList {
        QStringLiteral("Remolded Shear Strength is only used for open-ended pipe piles to compute"),
        QStringLiteral("the resistance in skin friction along the inner surface of the pipe as the"),
        QStringLiteral("soil plug enters the pipe.  A reduced strength may account for the fact"),
        QStringLiteral("that the internal plug may be highly disturbed as it enters the pile."),
        QStringLiteral("PI and YSR are required only for Offshore-Pile Design Methods."),
    }
        .join(u'\r');
}

// Calls apply(table, soil type) for each template and each layer's data table.
void ForEachLayerTable(ProjectTables& tables, const std::function<void(TGridTable&, int)>& apply)
{
    // Each template is passed its own soil type, so it gets the same treatment as any layer table
    // of that type.
    apply(*tables.tblDataSand, kSand);
    apply(*tables.tblDataClay, kClay);
    apply(*tables.tblDataSilt, kSilt);
    TGridTable& layers = *tables.D;
    // Rows whose layer-data cell holds no table are skipped. The soil type is read as an integer
    // from the same row, so a value other than sand, clay or silt reaches apply unchanged.
    for (int row = 0; row < layers.RowCount(); ++row)
        if (TGridTable* data = layers.Cell(kLayerDataColumn, row).AsTable())
            apply(*data, layers.Cell(kSoilTypeColumn, row).AsInteger());
}

} // namespace

void SetProjectTableComments(ProjectTables& tables)
{
    tables.D->Comments = SoilLayersComment();
    ForEachLayerTable(tables, [](TGridTable& table, int soilType) {
        // Tables of any other type, silt included, keep the comment they already had.
        if (soilType == kSand)
            table.Comments = SandComment();
        else if (soilType == kClay)
            table.Comments = ClayComment();
    });
}

void ApplyColumnVisibility(ProjectTables& tables, int loadTransferMethod)
{
    const bool userValues = loadTransferMethod == kUserSpecified;
    ForEachLayerTable(tables, [userValues](TGridTable& table, int soilType) {
        // Column -> shown, by soil type; columns not named keep their flag.
        std::vector<std::pair<int, bool>> rule;
        // The last branch takes silt and any other soil-type value, and hides columns 5, 6 and 7.
        if (soilType == kSand)
            rule = {{5, true}, {kUserSkinFrictionColumn, userValues}, {kUserEndBearingColumn, userValues}};
        else if (soilType == kClay)
            rule = {{3, true},
                    {4, true},
                    {5, true},
                    {kUserSkinFrictionColumn, userValues},
                    {kUserEndBearingColumn, userValues}};
        else
            rule = {{5, false}, {kUserSkinFrictionColumn, false}, {kUserEndBearingColumn, false}};
        bool changed = false;
        for (const auto& [column, shown] : rule) {
            // Columns past the table's end are skipped, so a narrower table takes only the flags
            // of the columns it has.
            if (column >= table.ColumnCount())
                continue;
            TColumn& c = table.Columns(column);
            // The comparison comes before the assignment, so changed records whether any flag
            // moved. For example, a sand table whose column 5 was already shown, and whose columns
            // 6 and 7 turn on when the method becomes user-specified, gets exactly one refresh.
            changed = changed || c.Visible != shown;
            c.Visible = shown;
        }
        // When a call leaves every flag as it was, no editor is redrawn. A table whose editor is
        // closed is never redrawn.
        if (changed && table.EditorOpen())
            table.RefreshEditor();
    });
}

} // namespace kestro
