/*
 * Keeps at most a fixed number of worker processes, each fed one job folder per line on its
 * standard input and answering one line on its standard output. run() loops: dispatch hands jobs
 * to idle workers, starting them lazily through start(); poll waits on the signal guard's
 * descriptor and the reply pipes of busy workers; readReplies splits replies into lines and
 * answers each job through done, or, at end of file, reaps the worker through diedReply.
 * Worker::job ties it together: set when a folder is written, reset when answered, and only
 * workers holding one are polled.
 */
#include "worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "signal_guard.h"
#include "worker.h"

// Passed to posix_spawn so each worker gets the runner's environment.
extern char** environ;

namespace kestro::cli {
namespace {

// The poll timeout: with nothing ready, tick still runs about four times a second.
constexpr int kTickMilliseconds = 250;

// Partial writes are continued; a write to a worker that has ended fails (SignalGuard ignores
// SIGPIPE) and gives false instead of ending the runner.
bool writeLine(int fd, const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// "x reason" gives problem "reason" with called false; "0" gives called with status 0; "12 extra"
// parses 12 but used is 2, not 8, so it is reported as an unexpected answer, as is text stoi
// throws on.
WorkerReply parseReply(const std::string& line) {
  WorkerReply reply;
  if (line.rfind("x ", 0) == 0) {
    reply.problem = line.substr(2);
    return reply;
  }
  try {
    size_t used = 0;
    reply.status = std::stoi(line, &used);
    reply.called = used == line.size();
  } catch (...) {
  }
  if (!reply.called) reply.problem = "the worker process answered \"" + line + "\"";
  return reply;
}

}  // namespace

// A size of 0 still gives one worker; no process is started until a job needs one.
WorkerPool::WorkerPool(std::size_t size, std::filesystem::path executable, const SignalGuard& signals)
    : workers_(size == 0 ? 1 : size), executable_(std::move(executable)), signals_(signals) {}

WorkerPool::~WorkerPool() {
  for (Worker& w : workers_) stop(w, true);
}

std::string WorkerPool::start(Worker& worker) {
  int in[2], out[2];
  // Every pipe end is close-on-exec, so a worker never inherits another worker's pipes; otherwise
  // a worker could keep another's input open and that worker would never see end of input. The
  // dup2 onto standard input and output clears the flag for those two only.
  if (::pipe2(in, O_CLOEXEC) != 0) return std::string("cannot create a pipe: ") + std::strerror(errno);
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return std::string("cannot create a pipe: ") + std::strerror(errno);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A process group of its own: a Ctrl-C at the terminal reaches the runner
  // only, which then ends the workers itself, in order.
  posix_spawnattr_setpgroup(&attributes, 0);
  // A signal the runner ignores stays ignored across exec, so SIGPIPE and the others are set back
  // to their defaults, and the mask is emptied, for the worker.
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, s);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string program = executable_.string();
  std::string argument(kWorkerArgument);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(out[1]);
  if (error != 0) {
    ::close(in[1]);
    ::close(out[0]);
    return "cannot start a worker process " + program + ": " + std::strerror(error);
  }
  worker.pid = pid;
  worker.input = in[1];
  worker.replies = out[0];
  // A restarted worker must not inherit a part line left by the one before it.
  worker.buffer.clear();
  return {};
}

// Closing the input first lets a worker waiting for a line end by itself; waitpid then reaps it,
// retrying on EINTR. With kill false it waits for the worker to end on its own.
void WorkerPool::stop(Worker& worker, bool kill) {
  if (worker.input >= 0) ::close(worker.input);
  worker.input = -1;
  if (worker.pid > 0) {
    if (kill) ::kill(worker.pid, SIGKILL);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (worker.replies >= 0) ::close(worker.replies);
  worker.replies = -1;
  worker.pid = 0;
}

// Called when the reply pipe reaches end of file or fails. The wait reports whether the worker
// ended by signal or by exit; pid is reset first so the stop at the end only closes the pipes.
WorkerReply WorkerPool::diedReply(Worker& worker) {
  WorkerReply reply;
  reply.workerDied = true;
  int status = 0;
  pid_t reaped = -1;
  while ((reaped = ::waitpid(worker.pid, &status, 0)) < 0 && errno == EINTR) {
  }
  worker.pid = 0;
  if (reaped > 0 && WIFSIGNALED(status))
    reply.problem = "the worker process running the engine ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                    strsignal(WTERMSIG(status)) + ")";
  else if (reaped > 0 && WIFEXITED(status))
    reply.problem = "the worker process exited with code " + std::to_string(WEXITSTATUS(status)) + " during the run";
  else
    reply.problem = "the worker process ended during the run";
  stop(worker, false);
  return reply;
}

// Gives an idle worker its next job. Returns false when there is none left.
bool WorkerPool::dispatch(Worker& worker, const NextJob& next, const JobDone& done) {
  // A job that cannot be handed out is answered as failed through done and the loop takes the next
  // one, so false means only that next has no more. A worker whose write fails is killed, reaped
  // and replaced once for the same job; a failed start leaves pid 0, so the next job tries to
  // start again.
  while (true) {
    const std::optional<Job> job = next();
    if (!job) return false;
    std::string problem = worker.pid > 0 ? std::string() : start(worker);
    if (problem.empty() && writeLine(worker.input, job->folder.string())) {
      worker.job = job->index;
      return true;
    }
    if (problem.empty()) {
      // The worker is gone before its job reached it; a fresh one takes it.
      stop(worker, true);
      problem = start(worker);
      if (problem.empty() && writeLine(worker.input, job->folder.string())) {
        worker.job = job->index;
        return true;
      }
    }
    WorkerReply reply;
    reply.problem = problem.empty() ? "cannot hand the run to a worker process" : problem;
    done(job->index, reply);
  }
}

// A read of 0 or an error means the worker is gone: its job, kept before diedReply clears the
// worker, is answered with how the worker ended. A part line stays in the buffer until a later
// read completes it.
void WorkerPool::readReplies(Worker& worker, const JobDone& done) {
  char chunk[4096];
  const ssize_t n = ::read(worker.replies, chunk, sizeof chunk);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    const std::optional<std::size_t> job = worker.job;
    worker.job.reset();
    WorkerReply reply = diedReply(worker);
    if (job) done(*job, reply);
    return;
  }
  worker.buffer.append(chunk, static_cast<size_t>(n));
  size_t end = 0;
  while ((end = worker.buffer.find('\n')) != std::string::npos) {
    const std::string line = worker.buffer.substr(0, end);
    worker.buffer.erase(0, end + 1);
    // A line arriving with no job out is dropped.
    if (!worker.job) continue;
    const std::size_t job = *worker.job;
    worker.job.reset();
    done(job, parseReply(line));
  }
}

int WorkerPool::run(const NextJob& next, const JobDone& done, const std::function<void()>& tick) {
  bool jobsLeft = true;
  while (true) {
    // Checked before dispatching, so no job is handed out once a signal has arrived.
    if (signals_.caught() != 0) break;
    for (Worker& w : workers_)
      if (jobsLeft && !w.job) jobsLeft = dispatch(w, next, done);

    // The signal descriptor is always fds[0], so fds[i] belongs to busy[i - 1]. If the signal pipe
    // could not be made it is -1, which poll skips.
    std::vector<pollfd> fds{{signals_.fd(), POLLIN, 0}};
    std::vector<Worker*> busy;
    for (Worker& w : workers_) {
      if (!w.job) continue;
      fds.push_back({w.replies, POLLIN, 0});
      busy.push_back(&w);
    }
    // Ends once next is exhausted and no job is out; jobsLeft never turns true again, so next is
    // not called after giving nothing.
    if (busy.empty() && !jobsLeft) break;
    const int ready = ::poll(fds.data(), fds.size(), kTickMilliseconds);
    if (ready < 0 && errno != EINTR) break;
    // A signal is looked at before any reply: a worker killed with the
    // runner's process group must not be taken for a crash.
    if (signals_.caught() != 0) break;
    for (size_t i = 1; i < fds.size(); ++i)
      if (fds[i].revents != 0) readReplies(*busy[i - 1], done);
    tick();
  }
  const int signal = signals_.caught();
  // After a signal the workers are killed; otherwise closing their input lets each one end at the
  // end of its input.
  for (Worker& w : workers_) stop(w, signal != 0);
  return signal;
}

}  // namespace kestro::cli
