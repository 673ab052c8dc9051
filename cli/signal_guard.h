#pragma once
// SIGINT, SIGTERM and SIGHUP, turned into a readable file descriptor: the
// runner's main loop sees a signal between two steps and ends the batch in
// order (no output half placed), instead of being stopped wherever it is.
namespace kestro::cli {

class SignalGuard {
 public:
  // Installs the handlers (one guard per process at a time).
  SignalGuard();
  // Puts the former handlers back.
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Becomes readable when a signal has arrived; for poll().
  int fd() const;
  // The first signal that arrived, or 0.
  int caught() const;
};

}  // namespace kestro::cli
