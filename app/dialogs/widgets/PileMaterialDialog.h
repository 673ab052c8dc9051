#pragma once
// TfrmMaterial: the "Pile Material" window: pile type, taper angle, modulus
// of elasticity and the cross-section area used for the elastic shortening.
// The rules live in TPileMaterialModel.

#include "InputDialog.h"
#include "PileMaterialModel.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kestro {

class TDataEdit;
class TMainForm;

class TfrmMaterial : public TInputDialog {
    Q_OBJECT

public:
    explicit TfrmMaterial(TMainForm& form);

    void Load() override;
    void Store() override;

private:
    QWidget* BuildPileTypes();
    QWidget* BuildStiffness();
    // The enabling rules and the computed area.
    void ShowWindows();
    void Clicked();

    TMainForm& form_;
    TPileMaterialModel model_;
    std::array<QRadioButton*, 7> types_ {}; // by PileType - 1
    QRadioButton* optDrain_ = nullptr;
    QRadioButton* optUndrain_ = nullptr;
    TDataEdit* angle_ = nullptr;
    QLabel* angleLabel_ = nullptr;
    QLabel* angleNote_ = nullptr;
    TDataEdit* modulus_ = nullptr;
    std::array<QRadioButton*, 3> areaModes_ {}; // by AreaMode
    TDataEdit* autoSection_ = nullptr;
    TDataEdit* section_ = nullptr;
    QPushButton* sectionButton_ = nullptr;
};

} // namespace kestro
