#pragma once
// Which penetrations the tables and the plot data file show: every
// PrintEvery-th node from the ground surface, and the full embedded length.
#include <vector>

namespace kestro {

struct PrintGrid {
  int nodes = 0;               // penetrations computed, node 1 at the ground surface
  std::vector<int> gridNodes;  // 1, 1 + PrintEvery, ... while not beyond nodes
  bool extraLastRow = false;   // the last node is not on that grid: one more row for it

  int rows() const { return static_cast<int>(gridNodes.size()) + (extraLastRow ? 1 : 0); }
  // Every printed node, ground surface first, ending with the last node.
  std::vector<int> printedNodes() const;
};

PrintGrid makePrintGrid(int nodes, int printEvery);

}  // namespace kestro
