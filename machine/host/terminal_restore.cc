#include "machine/host/terminal_restore.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

// Everything the handlers use is fixed before they can run.
int mode_fd = -1;    // where the terminal modes are set
int output_fd = -1;  // where the leaving sequences go
termios saved_termios;
char leave_bytes[256];
size_t leave_length = 0;
volatile sig_atomic_t active = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t hangup = 0;  // the deferred SIGHUP or SIGTERM
// Both ends of the pipe a signal writes to, so a console waiting in poll()
// wakes even when the signal came just before it started to wait.
int wake_pipe[2] = {-1, -1};
bool installed = false;
bool deferring = false;
std::terminate_handler previous_terminate = nullptr;

// Faults of the program itself: nothing more can be trusted, so the
// terminal is given back and the default action follows at once.
constexpr int FAULT_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The rest of the signals whose default action ends the process: a request
// to end, which the changed text survives once the hang-up is deferred. The
// real-time signals, which end it too, are added when installing.
constexpr int ENDING_SIGNALS[] = {
    SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
    SIGXCPU, SIGVTALRM, SIGPROF, SIGTRAP, SIGSYS, SIGIO,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// A write past the file size limit or into a pipe nobody reads then fails
// with its error, which the editor reports, instead of ending the process.
constexpr int WRITE_FAILURE_SIGNALS[] = {SIGPIPE, SIGXFSZ};

template <typename Each>
void for_each_ending_signal(Each each) {
  for (int sig : ENDING_SIGNALS) each(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) each(sig);
}

void give_back() {
  if (!active) return;
  active = 0;
  size_t done = 0;
  while (done < leave_length) {
    const ssize_t n = write(output_fd, leave_bytes + done, leave_length - done);
    if (n <= 0) break;
    done += size_t(n);
  }
  tcsetattr(mode_fd, TCSANOW, &saved_termios);
}

void handle(int sig, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void on_dying_signal(int sig) {
  give_back();
  // The handler was reset to the default when it ran, and the signal is
  // not blocked (SA_NODEFER), so this ends the process with it.
  raise(sig);
}

void wake() {
  const int saved_errno = errno;
  [[maybe_unused]] const ssize_t n = write(wake_pipe[1], "", 1);
  errno = saved_errno;
}

// A handler, not SIG_IGN: an ignored signal stays ignored in the programs
// the editor starts, which then would not end when their pipe closes.
void on_write_failure(int) {}

// An end often comes as two signals at once: SIGTERM and SIGHUP at the end
// of a login, the terminal's hang-up and the shell's. A later one waits
// with the first, which ends the process once the action is done; ending
// at the second would cut the changed text's copies short.
void on_hangup(int sig) {
  if (hangup) return;
  hangup = sig;
  wake();
}

void on_stop(int) {
  const bool was_active = active;
  give_back();
  kill(getpid(), SIGSTOP);
  if (was_active) continued = 1;
  wake();
}

void on_continue(int) {
  continued = 1;
  wake();
}
void on_resize(int) {
  resized = 1;
  wake();
}

void on_terminate() {
  give_back();
  if (previous_terminate) previous_terminate();
  std::abort();
}

void install_hangup_handlers() {
  for_each_ending_signal([](int sig) { handle(sig, on_hangup, SA_RESTART | SA_NODEFER); });
}

}  // namespace

void install_restore(int in_fd, int out_fd, const termios& saved, const std::string& leave) {
  mode_fd = in_fd;
  output_fd = out_fd;
  saved_termios = saved;
  leave_length = std::min(leave.size(), sizeof leave_bytes);
  std::memcpy(leave_bytes, leave.data(), leave_length);
  active = 1;
  if (installed) return;
  installed = true;
  if (pipe(wake_pipe) == 0) {
    for (int fd : wake_pipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  std::atexit(give_back);
  previous_terminate = std::set_terminate(on_terminate);
  for (int sig : FAULT_SIGNALS) handle(sig, on_dying_signal, SA_RESETHAND | SA_NODEFER);
  for_each_ending_signal([](int sig) { handle(sig, on_dying_signal, SA_RESETHAND | SA_NODEFER); });
  for (int sig : WRITE_FAILURE_SIGNALS) handle(sig, on_write_failure, SA_RESTART);
  handle(SIGTSTP, on_stop, SA_RESTART);
  handle(SIGCONT, on_continue, SA_RESTART);
  handle(SIGWINCH, on_resize, 0);
  if (deferring) install_hangup_handlers();
}

void defer_hangup() {
  deferring = true;
  if (installed) install_hangup_handlers();
}

int pending_hangup() { return hangup; }

void die_of_signal(int sig) {
  give_back();
  handle(sig, SIG_DFL, 0);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void restore_terminal() { give_back(); }

void retake_terminal(const termios& raw) {
  tcsetattr(mode_fd, TCSANOW, &raw);
  active = 1;
}

int signal_wake_fd() { return wake_pipe[0]; }

void clear_signal_wake() {
  char drain[64];
  while (wake_pipe[0] >= 0 && read(wake_pipe[0], drain, sizeof drain) > 0) {
  }
}

bool take_resize_flag() {
  const bool was = resized;
  resized = 0;
  return was;
}

bool take_continue_flag() {
  const bool was = continued;
  continued = 0;
  return was;
}

}  // namespace host
