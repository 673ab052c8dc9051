#pragma once
// What the export dialog shows and lets the user tick, without a screen: the
// ten result graphs in the dialog's order, each enabled exactly when the
// Graphics menu would enable its item, ticked when enabled at activation.
// Only enabled entries can be ticked, by hand or by Select All.

#include "GraphPlot.h"
#include "ProjectGraphs.h"

#include <QString>
#include <array>
#include <vector>

namespace kestro {

inline constexpr int ExportableGraphCount = 10;

// The ten graphs in the dialog's order: unit skin friction, accumulated skin
// friction, tip resistance, total capacity, load distribution, combined,
// axial load against settlement, the t-z curves, the extra t-z curves, Q-w.
std::array<TGraphPlot*, ExportableGraphCount> ExportableGraphs(ProjectGraphs& graphs);

class ExportSelection {
public:
    struct Entry {
        QString caption;
        bool enabled = false;
        bool ticked = false;
    };

    // Fills the list from the graphs' captions; an entry is enabled and
    // ticked exactly when `enabled` says so (the Graphics menu's rules).
    void Activate(const std::array<TGraphPlot*, ExportableGraphCount>& graphs,
                  const std::array<bool, ExportableGraphCount>& enabled);

    const std::array<Entry, ExportableGraphCount>& Entries() const { return entries_; }

    // Ticks or unticks entry i; a disabled entry stays unticked. Returns
    // whether the entry is ticked afterwards.
    bool SetTicked(int i, bool ticked);
    void SelectAll(); // the enabled entries only
    void UnselectAll();

    // "Generate Excel File" is enabled while at least one entry is ticked.
    bool CanGenerate() const;
    // The ticked graphs in list order.
    std::vector<const TGraphPlot*> TickedGraphs() const;

private:
    std::array<TGraphPlot*, ExportableGraphCount> graphs_ {};
    std::array<Entry, ExportableGraphCount> entries_ {};
};

} // namespace kestro
