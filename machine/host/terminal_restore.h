#pragma once
// Gives the terminal back on every way out of the process: normal exit,
// std::terminate, and every signal whose default action ends the process
// (the handlers only call write and tcsetattr, then die of the same
// signal), unless the hang-up is deferred (below). SIGPIPE and SIGXFSZ do
// not end it: the write they stop fails with its error instead. SIGTSTP
// gives the terminal back and stops; SIGCONT and SIGWINCH only raise flags
// the console looks at.
#include <string>
#include <termios.h>

namespace host {

// Remembers how to give the terminal back (`leave` written to out_fd,
// `saved` set on in_fd); installs the handlers once.
void install_restore(int in_fd, int out_fd, const termios& saved, const std::string& leave);
// Gives the terminal back now (and stops doing so on the way out).
void restore_terminal();
// Takes the terminal again after restore_terminal(), with `raw` modes.
void retake_terminal(const termios& raw);

// Readable after SIGWINCH or SIGCONT until cleared; clear it before taking
// the flags, so a signal after that still wakes the next wait.
int signal_wake_fd();
void clear_signal_wake();
// Flags raised by signals since the last call.
bool take_resize_flag();
bool take_continue_flag();

// From now on SIGHUP, SIGTERM and every other signal that ends the process
// by default, except the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
// only record the signal and wake the console's wait, so the program can
// act on it in normal context; any more of them before that is done are
// dropped, so the action runs to its end (SIGKILL still ends a process
// that never comes to act).
void defer_hangup();
// The hang-up signal recorded and not yet acted on; 0 when none.
int pending_hangup();
// Gives the terminal back and ends the process by `sig`'s default action,
// so the exit status still tells which signal it was.
[[noreturn]] void die_of_signal(int sig);

}  // namespace host
