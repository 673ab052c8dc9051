/*
 * Picks the printed nodes: every printEvery-th node from node 1, and also the last node when the
 * grid misses it.
 */
#include "print_grid.h"

namespace kestro {

PrintGrid makePrintGrid(int nodes, int printEvery) {
  PrintGrid grid;
  grid.nodes = nodes;
  for (int k = 1; k <= nodes; k += printEvery) grid.gridNodes.push_back(k);
  // With 10 nodes and printEvery 4, the grid is 1, 5, 9 and node 10 gets the extra row.
  grid.extraLastRow = !grid.gridNodes.empty() && grid.gridNodes.back() < nodes;
  return grid;
}

std::vector<int> PrintGrid::printedNodes() const {
  std::vector<int> all = gridNodes;
  if (extraLastRow) all.push_back(nodes);
  return all;
}

}  // namespace kestro
