/*
 * Packs the visible minimized child windows into rows from the bottom of the viewport upward, in
 * the order the sort gives.
 */
#include "ArrangeIcons.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace kestro {

void ArrangeIcons(QMdiArea& area)
{
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->isMinimized() && sub->isVisible())
            icons << sub;
    // Present order: row by row from the bottom, left to right in each row.
    std::stable_sort(icons.begin(), icons.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        if (a->y() != b->y())
            return a->y() > b->y();
        return a->x() < b->x();
    });
    const QRect space = area.viewport()->rect();
    int x = 0;
    // The row's bottom edge starts just below the viewport; each window is placed with its bottom
    // on it.
    int y = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* sub : icons) {
        const QSize size = sub->size();
        // The x > 0 test keeps a window wider than the viewport alone in its row rather than
        // starting an empty one.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            // The next row sits above the tallest window of the row just filled.
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        sub->move(x, y - size.height());
        x += size.width();
    }
}

} // namespace kestro
