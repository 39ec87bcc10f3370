#pragma once
// The console on the user's real terminal (standard input and output).
#include <cstdint>
#include <memory>
#include <string>

#include "machine/host/console.h"

namespace host {

class TerminalConsole : public Console {
 public:
  // Bytes sent to the terminal since it was opened, so that output cost can
  // be measured.
  virtual uint64_t bytes_written() const = 0;
};

struct OpenResult {
  std::unique_ptr<TerminalConsole> console;  // none when refused
  std::string error;                         // why, for standard error
};

// Takes over the terminal: raw mode, alternate screen, keypad transmit,
// bracketed paste and, for a program that has a mouse (unless QW_NOMOUSE=1),
// mouse reports; without them the terminal keeps its own selection and
// wheel. Everything is undone when the console is destroyed and on every
// way out of the process (exit, std::terminate, fatal signals, SIGTERM,
// SIGHUP). Refuses when
// standard input or output is not a terminal, or TERM is unset or "dumb".
// QW_ESCDELAY (milliseconds, default 30) is how long a lone ESC waits to
// become the Escape key.
OpenResult open_terminal_console(bool mouse);

// What to do when the terminal goes away (SIGHUP) or the process is told to
// end (SIGTERM). The signal is only recorded; the next time the console
// waits for input it runs `action` once, gives the terminal back and ends
// the process by that signal. A second signal meanwhile ends it at once.
// With no action registered, those signals end the process straight away.
void set_hangup_action(void (*action)());

}  // namespace host
