#pragma once
// TDlgSoils: the soil data dialog of one soil layer, shown modally from the
// soil layers window's Edit Layer button (RunModal). Its caption is "Data
// for Layer " and the layer number; of its three pages (Sand, Clay, Silt)
// only the one of the layer's soil type is visible. Each value has a field
// for the top of the layer and one for the bottom.
//
// What the fields mean, when they are enabled and how they are stored is
// TSoilDataModel's. The dialog stores when it closes (the Close buttons,
// Escape, the window's close button); it does not close while the field the
// user is in holds an invalid entry: the field keeps the focus and its
// message is shown once.
//
// Object names: DlgSoils, PageControl1, TabSheet1 to TabSheet3, DataEdit1 to
// DataEdit43, RadioButton1 to RadioButton4, Button1 to Button3 (Close),
// LabelSection3, LabelSection3Note, LabelKoNotes (the sand page's section 3).

#include "EditedFields.h"
#include "SoilDataModel.h"

#include <QDialog>
#include <vector>

class QGridLayout;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace kestro {

class TDataEdit;

class TDlgSoils : public QDialog {
    Q_OBJECT

public:
    // layer: the layer's row of D, from 0. Raises EGridError when there is
    // no such layer.
    TDlgSoils(TProject& project, int layer, QWidget* parent = nullptr);

    const TSoilDataModel& Model() const { return model_; }

    // Closes the dialog after storing; refused while an entry is invalid.
    void RequestClose();
    // Escape and the window's close button close like the Close buttons.
    void reject() override { RequestClose(); }

private:
    struct Fields {
        int soilType;
        const SoilDataItem* item;
        TDataEdit* top;
        TDataEdit* bottom;
    };
    struct RuleWidget {
        QWidget* widget;
        SoilDataRule rule;
    };

    QWidget* BuildPage(int soilType);
    // Adds the two fields of an item in the row, with the item's label
    // (caption and units) unless an option button labels them.
    void AddFields(QGridLayout* grid, int row, int soilType, const SoilDataItem& item,
                   QWidget* itemLabel = nullptr);
    // A text in the label column, enabled by the rule: an indented note, a
    // section heading (bold) or an item's caption.
    enum class TextKind { Note, Heading, Caption };
    QLabel* AddNote(QGridLayout* grid, int row, const QString& text, SoilDataRule rule,
                    TextKind kind = TextKind::Note);
    void Load();
    void ApplyEnabling();
    void Store();
    void ChooseBlowCounts(bool on);

    TProject& project_;
    TSoilDataModel model_;
    TEditedFields edited_;
    QTabWidget* pages_;
    std::vector<Fields> fields_; // of every page; the model's page is stored
    std::vector<RuleWidget> ruled_; // notes and headings enabled with their fields
    QRadioButton* frictionAngle_[2] = {}; // RadioButton1 (sand), RadioButton3 (silt)
    QRadioButton* blowCounts_[2] = {}; // RadioButton2, RadioButton4
    QLabel* section3_ = nullptr;
    QLabel* section3Note_ = nullptr;
    QLabel* koNotes_ = nullptr;
};

} // namespace kestro
