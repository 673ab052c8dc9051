#pragma once
// TDlgInputMotion: the "Data of Cone Penetration Test" window, a child
// window of the main window. The user names a cone-penetration source file,
// describes its layout, and reads it with one of three graphics buttons:
// qc against depth (shown in the window of MotionInput), or an SPT blow
// count or an undrained strength converted from it (shown in the window of
// QcvsSPT). What the window does to the project is TCptDataModel's; the
// window shows the fields and forwards.
//
// Object names: EdtWord, BtnBrowse, Button1 (Edit File), DataEdit1 (data
// lines), DataEdit4 (header lines), DataEdit5 (columns), DataEdit6 (Ua),
// Image1 (qc), SpeedButton1 (SPT), SpeedButton2 (Su), Button2 (Close).

#include "CptDataModel.h"
#include "InputDialog.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kestro {

class TDataEdit;
class TMainForm;

class TDlgInputMotion : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgInputMotion(TMainForm& form, QWidget* parent = nullptr);

    // The project's name and counts into the fields; Ua keeps what the
    // window shows (it lives as long as the window).
    void Load() override;
    // The name and the three counts into the project.
    void Store() override;

    const TCptDataModel& Model() const { return model_; }

private:
    QToolButton* AddPlotButton(CptPlot plot, const char* name, const QString& text);
    // The fields into the model: raises the field's EEntryError for an entry
    // that is no number.
    void ReadFields();
    void EdtWordChange();
    void BtnBrowseClick();
    void Button1Click(); // Edit File
    void PlotClick(CptPlot plot);

    TMainForm& form_;
    TCptDataModel model_;
    QLineEdit* edtWord_;
    QPushButton* button1_;
    TDataEdit* dataLines_;
    TDataEdit* headerLines_;
    TDataEdit* columns_;
    TDataEdit* stressFactor_;
};

} // namespace kestro
