#pragma once
// TDlgSoilLayers: the soil layers window, a child window of the main window
// in which the user defines the soil profile: one grid row per layer with
// its Edit Layer button (the soil data dialog, TDlgSoils), its soil type
// and five value fields; Add, Insert and Delete Layer below the grid.
//
// What it does to the project is TSoilLayersModel's: a field that passes
// its check is written into D at once (and the project marked changed), a
// type change, an added, inserted or deleted layer act on D directly. The
// window itself only shows D and forwards; its controls sit in the grid's
// cells, so they scroll with their rows.
//
// Object names: LayerGrid, GroupBoxLayer, ButtonAdd, ButtonIns, ButtonDel,
// CheckBoxDel, Button1 (Close); in the row of layer n: EditLayer<n>,
// SoilType<n>, Depth<n>, MaxSideFriction<n>, MaxEndBearing<n>,
// SideFactor<n>, EndFactor<n>.

#include "EditedFields.h"
#include "InputDialog.h"
#include "SoilLayersModel.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace kestro {

class TDataEdit;

class TDlgSoilLayers : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgSoilLayers(TProject& project, QWidget* parent = nullptr);

    // Entering the window (and after a unit switch): headings in the
    // project's units, one row per layer, the first layer current.
    void Load() override;
    // Writes what the fields show and was not written yet.
    void Store() override;

    const TSoilLayersModel& Model() const { return model_; }
    QTableWidget* Grid() const { return grid_; }

    // The object name of a row control: base + layer number (from 1).
    static QString ControlName(const char* base, int layer)
    {
        return QLatin1String(base) + QString::number(layer + 1);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One grid row per layer, each showing its layer.
    void ShowRows();
    void AddRowControls(int row);
    TDataEdit* FieldAt(int row, int field) const; // field: 0 to kLayerFieldCount - 1
    void ApplyHeadings();
    void ApplyColumnWidths();
    void ShowButtons();
    // Before an action: no refused entry, every edit written.
    bool CommitEntries();
    void WriteField(TDataEdit* field, int layer, LayerField which);

    void ButtonAddClick();
    void ButtonInsClick();
    void ButtonDelClick();
    void ButtonClick(int layer); // Edit Layer
    void ComboChange(int layer, int item);

    TSoilLayersModel model_;
    TEditedFields fields_;
    QTableWidget* grid_;
    QPushButton* buttonAdd_;
    QPushButton* buttonIns_;
    QPushButton* buttonDel_;
    QCheckBox* checkBoxDel_;
    bool building_ = false; // the rows are being shown: no focus change is the user's
};

} // namespace kestro
