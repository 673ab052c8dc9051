#pragma once
// What the legend editor ("Legend") works on: the display names of all the
// curves of a graph, listed or not, by position. The dialog renames entries
// of this copy; the graph takes them only when the user confirms.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kestro {

class TGraphPlot;

// Told when a curve would be left without a name.
inline const QString kLineMustHaveName = QStringLiteral("The line must have a name!");

class TLineNames {
public:
    // The display names of every curve of the graph.
    explicit TLineNames(const TGraphPlot& graph);

    const QStringList& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    QString Name(int i) const { return names_.value(i); }
    // The colour the editor shows entry i in: the curve colour of its
    // position in this list (0xRRGGBB).
    static std::uint32_t Colour(int i);

    // Renames entry i. An empty text is refused (false): the entry keeps its
    // name. An index outside the list changes nothing.
    bool Rename(int i, const QString& text);

    // Every curve's name becomes its entry, so a default name becomes the
    // curve's own. The caller rebuilds the window's legend and menu.
    void ApplyTo(TGraphPlot& graph) const;

private:
    QStringList names_;
};

} // namespace kestro
