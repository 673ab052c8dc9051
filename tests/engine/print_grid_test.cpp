// Which penetrations the tables show.
#include "print_grid.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(PrintGrid, RowsForEveryPrintInterval) {
  // Each case gives the node count and the print interval, the expected rows, and whether the last
  // node is added as an extra row because the interval steps past it (101 by 7 stops at 99). It
  // also gives the node printed before the last.
  struct {
    int nodes, printEvery, rows;
    bool extra;
    int secondLastPrinted;
  } cases[] = {
      {101, 1, 101, false, 100}, {101, 3, 35, true, 100},  // 1, 4, ..., 100, then 101
      {101, 5, 21, false, 96},                             // 1, 6, ..., 101
      {101, 7, 16, true, 99},    {101, 10, 11, false, 91},
      {61, 10, 7, false, 51},    {61, 7, 10, true, 57},  // 1, 8, ..., 57, then 61
      {1, 5, 1, false, 0},
  };
  for (const auto& c : cases) {
    const PrintGrid g = makePrintGrid(c.nodes, c.printEvery);
    EXPECT_EQ(g.rows(), c.rows) << c.nodes << " / " << c.printEvery;
    EXPECT_EQ(g.extraLastRow, c.extra) << c.nodes << " / " << c.printEvery;
    const auto printed = g.printedNodes();
    EXPECT_EQ(printed.front(), 1);
    EXPECT_EQ(printed.back(), c.nodes);
    // A single printed node has no node before it, so the 0 in the one-node case is never
    // compared.
    if (printed.size() > 1) {
      EXPECT_EQ(printed[printed.size() - 2], c.secondLastPrinted);
    }
  }
}

}  // namespace
}  // namespace kestro
