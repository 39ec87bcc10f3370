#pragma once
// What the terminal's terminfo entry says, through ncurses' low-level calls
// (setupterm, tigetstr, tigetnum); built-in xterm values where there is no
// entry.
#include <string>
#include <utility>
#include <vector>

#include "machine/host/host_key.h"

namespace host {

struct TerminalDescription {
  bool found = false;            // a terminfo entry exists
  bool cursor_addressing = true;  // has `cup`
  int colors = 8;
  bool bce = true;  // back colour erase
  bool shift_chars = true;  // `ich` and `dch` are CSI n @ and CSI n P
  bool mouse = true;  // reports the mouse (`kmous`, or an xterm without entry)
  std::string keypad_on = "\x1b[?1h\x1b=";  // smkx
  std::string keypad_off = "\x1b[?1l\x1b>";  // rmkx
  std::vector<std::pair<std::string, HostKey>> keys;
};

TerminalDescription describe_terminal(const char* term, int fd);

// tmux erases with the current background colour (back colour erase) while
// its entries, "tmux-256color" and the "screen" it also runs as, say it does
// not; GNU screen, which is "screen" outside tmux, really does not. `tmux`
// is the TMUX environment variable, set inside tmux.
bool tmux_erases_with_background(const char* term, const char* tmux);

}  // namespace host
