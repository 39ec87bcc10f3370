#pragma once
// The core of the spawn: the arena swapped out, the program's memory given
// to DOS, the child executed, and everything taken back. Nothing ends the
// program: when the memory cannot be given back or taken back, the arena is
// restored from its copy as far as it can be, the reason goes to standard
// error, and the result is -1.
#include <string>
#include <vector>

#include "platform/dos/swap/swap_store.h"

struct CoreRequest {
  std::string program;  // the name DOS is to execute
  std::string tail;     // at most 126 bytes
  // The block left for the child at the start of the arena; the child
  // inherits the program's own when it is empty.
  std::vector<std::string> environment;
  SwapMedium medium = SwapMedium::XMS;
};

// The child's exit code, plus 0x200 after a Ctrl-Break; -1 with errno.
int run_swapped(const CoreRequest& request);
