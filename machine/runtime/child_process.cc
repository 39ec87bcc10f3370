/*
 * Spawns a program, waits for it to end and reports how it ended. The parent's signal handling is
 * changed before the spawn and put back by a destructor on each return, so an interrupt arriving
 * right after the start is already covered. The child gets its own signal settings through spawn
 * attributes, since ignored signals and the blocked mask would otherwise carry over into it. Once
 * the child has ended, the terminal is reclaimed if another process group still holds it.
 */
#include "machine/runtime/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace runtime {
namespace {

volatile sig_atomic_t interrupt_seen = 0;
void note_interrupt(int) { interrupt_seen = 1; }

void set_action(int sig, void (*handler)(int), struct sigaction* saved) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  // The flags stay zero, without SA_RESTART, so a caught signal can make waitpid fail with EINTR,
  // which the loop in run_child expects.
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, saved);
}

// While the child runs, the terminal sends Ctrl-C and Ctrl-\ to it and to
// this process alike: the child takes its default action, this process
// only notes the interrupt.
class WaitingSignals {
 public:
  WaitingSignals() {
    interrupt_seen = 0;
    set_action(SIGINT, note_interrupt, &saved_interrupt_);
    set_action(SIGQUIT, SIG_IGN, &saved_quit_);
  }
  ~WaitingSignals() {
    sigaction(SIGINT, &saved_interrupt_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }

 private:
  struct sigaction saved_interrupt_;
  struct sigaction saved_quit_;
};

// The pointers lead into the given strings, which must outlive the result and stay unchanged; the
// closing null is the end mark posix_spawn needs.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGHUP, SIGTERM})
      sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // Without these flags posix_spawn ignores both sets.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// Asking for the terminal from a background group stops the asker with
// SIGTTOU unless it is ignored meanwhile.
void take_back_terminal() {
  if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
  struct sigaction saved;
  set_action(SIGTTOU, SIG_IGN, &saved);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  sigaction(SIGTTOU, &saved, nullptr);
}

}  // namespace

ChildResult run_child(const std::string& path, const std::vector<std::string>& argv,
                      const std::vector<std::string>& env) {
  ChildResult result;
  std::vector<char*> args = pointers(argv);
  std::vector<char*> entries = pointers(env);
  SpawnAttributes attributes;
  WaitingSignals waiting;
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), nullptr, attributes.get(), args.data(),
                                entries.data());
  // posix_spawn returns the error number itself; result.status stays -1.
  if (error != 0) {
    result.error = error;
    return result;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      result.error = errno;
      return result;
    }
  }
  if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
    // A child ended by SIGINT (2) gives 130, as shells report it.
    result.status = 128 + result.signal;
  } else {
    result.status = WEXITSTATUS(status);
  }
  result.interrupted = interrupt_seen;
  take_back_terminal();
  return result;
}

}  // namespace runtime
