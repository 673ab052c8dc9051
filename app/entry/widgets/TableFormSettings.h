#pragma once
// What the editing window of a table shows beyond the table itself: a help
// picture under the grid, and the widget the window is embedded in (without
// a border, at its top-left) instead of opening as a child window of the main
// window. The table keeps these settings (TGridTable::WindowSettings) but
// only the window reads them; a sub-table cloned for a row has none.

#include <QImage>

class QWidget;

namespace kestro {

class TGridTable;

void SetHelpPicture(TGridTable& table, const QImage& picture);
QImage HelpPicture(const TGridTable& table); // a null image when none is set

// The parent is watched: once it is destroyed the window opens as usual.
void SetFormParent(TGridTable& table, QWidget* parent);
QWidget* FormParent(const TGridTable& table); // nullptr when none is set

} // namespace kestro
