/*
 * Counts finished and failed projects and redraws one status line on standard error, at most every
 * 250 ms through tick; clear and draw go around any other output.
 */
#include "progress_display.h"

#include <cstdio>

namespace kestro::cli {

ProgressDisplay::ProgressDisplay(bool enabled, std::size_t total)
    : enabled_(enabled), total_(total), start_(std::chrono::steady_clock::now()), drawn_(start_) {}

void ProgressDisplay::projectDone(bool failed) {
  ++done_;
  failed_ += failed ? 1 : 0;
}

void ProgressDisplay::tick() {
  if (enabled_ && std::chrono::steady_clock::now() - drawn_ >= std::chrono::milliseconds(250)) draw();
}

void ProgressDisplay::clear() {
  if (!enabled_ || !shown_) return;
  // "\r" returns to the start of the line and ESC[K erases to its end, so the next output starts
  // on an empty line.
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

void ProgressDisplay::draw() {
  if (!enabled_) return;
  drawn_ = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(drawn_ - start_).count();
  std::fprintf(stderr, "\r\033[K%zu/%zu done, %zu failed, %.1f s", done_, total_, failed_, seconds);
  std::fflush(stderr);
  shown_ = true;
}

}  // namespace kestro::cli
