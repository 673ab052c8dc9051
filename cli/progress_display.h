#pragma once
// The one-line progress display of a batch on a terminal: projects done of
// the total, failures, elapsed time. It is redrawn in place on standard error
// and cleared before any other line is printed, so that it never mixes with
// the status lines.
#include <chrono>
#include <cstddef>

namespace kestro::cli {

class ProgressDisplay {
 public:
  // Shows nothing unless `enabled` (standard error is a terminal and nothing
  // else is printed there line by line).
  ProgressDisplay(bool enabled, std::size_t total);

  void projectDone(bool failed);
  // Redraws when the shown time is older than a quarter of a second.
  void tick();
  // Removes the line, before other output.
  void clear();
  // Draws the line again after other output.
  void draw();

 private:
  bool enabled_;
  bool shown_ = false;
  std::size_t total_, done_ = 0, failed_ = 0;
  std::chrono::steady_clock::time_point start_, drawn_;
};

}  // namespace kestro::cli
