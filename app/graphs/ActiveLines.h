#pragma once
// What the curve selector ("Active Curves") works on: one mark per curve of
// a graph, " yes : " for a curve the legend lists and " no  : " otherwise,
// beside the curves' display names. The dialog flips the marks of this
// copy; the graph takes them only when the user confirms.

#include <QString>
#include <QStringList>
#include <vector>

namespace kestro {

class TGraphPlot;

inline const QString kActiveMark = QStringLiteral(" yes : ");
inline const QString kInactiveMark = QStringLiteral(" no  : ");

class TActiveLines {
public:
    explicit TActiveLines(const TGraphPlot& graph);

    int Count() const { return static_cast<int>(names_.size()); }
    bool Active(int i) const { return marks_.at(static_cast<std::size_t>(i)); }
    QString Mark(int i) const { return Active(i) ? kActiveMark : kInactiveMark; }
    // The line the dialog lists for curve i: its mark, three blanks, its name.
    QString Line(int i) const;
    QStringList Lines() const;

    void ActivateAll();
    void DeactivateAll();
    // Flips the mark of curve i (an index outside the list changes nothing).
    void Flip(int i);
    // Flips the mark of every curve named (each once, whatever the order).
    void Flip(const std::vector<int>& curves);

    // Each curve is listed exactly when its mark is " yes : ". The caller
    // rebuilds the window's legend and menu, which gives the listed curves
    // their colours anew in order.
    void ApplyTo(TGraphPlot& graph) const;

private:
    QStringList names_;
    std::vector<bool> marks_;
};

} // namespace kestro
