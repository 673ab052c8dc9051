#pragma once
// Lines up the minimized child windows of a multiple-document area along its
// bottom edge, left to right in their present order, starting a new row above
// when one is full. Windows that are not minimized stay where they are.

class QMdiArea;

namespace kestro {

void ArrangeIcons(QMdiArea& area);

} // namespace kestro
