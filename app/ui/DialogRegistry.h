#pragma once
// Which window each Data and Options command opens: one factory per dialog
// key, registered once (ChildWindows.cpp). A key without a factory opens
// nothing.

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace kestro {

class TMainForm;

enum class DialogKey {
    Title, // "Project Title"
    ComputationMethod, // "Computation Methods"
    PileMaterial, // "Pile Material"
    CircularSection, // "Circular Pile Properties"
    NoncircularSection, // "Noncircular Pile Properties"
    SoilLayers, // the soil layers dialog
    CptData, // "Data of Cone Penetration Test"
    CriticalDepth, // "Critical Depths Used by US Army Method"
    TZPrint, // "Option of Printing t-z Curves"
    ControlOptions, // "Control Options"
    SoilProfile, // the soil-pile profile view
};

// The key's name, e.g. "Title"; the host knows the window as "Dialog:" + name.
QString DialogKeyName(DialogKey key);

// Makes the window of a dialog; the host shows it as a child window.
using DialogFactory = std::function<QWidget*(TMainForm&)>;

class TDialogRegistry {
public:
    // A second registration of a key replaces the first.
    void Register(DialogKey key, DialogFactory factory) { factories_[key] = std::move(factory); }
    // nullptr when the key has no factory.
    const DialogFactory* Find(DialogKey key) const;

private:
    std::map<DialogKey, DialogFactory> factories_;
};

} // namespace kestro
