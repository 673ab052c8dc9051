#include "signal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace kestro::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
int gPipe[2] = {-1, -1};
volatile sig_atomic_t gCaught = 0;
struct sigaction gFormer[3];
struct sigaction gFormerPipe;

void onSignal(int signal) {
  const int saved = errno;
  if (gCaught == 0) gCaught = signal;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

SignalGuard::SignalGuard() {
  gCaught = 0;
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // file copies in progress go on; the main loop looks afterwards
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &gFormer[i]);
  // A worker gone or a closed standard output must end a write with an error,
  // not end the runner between two steps of a batch.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &gFormerPipe);
}

SignalGuard::~SignalGuard() {
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &gFormer[i], nullptr);
  ::sigaction(SIGPIPE, &gFormerPipe, nullptr);
  for (int& fd : gPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

int SignalGuard::fd() const { return gPipe[0]; }
int SignalGuard::caught() const { return gCaught; }

}  // namespace kestro::cli
