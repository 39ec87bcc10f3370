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

}  // namespace host
