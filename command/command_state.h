#pragma once
// The command subsystem's part of the one editor state object
// (core/editor.h). The owner of command/ adds its remaining fields here.
#include <cstdint>

#include "command/key_code.h"

struct CommandState {
  uint16_t this_command_flags = 0;  // CF_ bits the running command sets
  uint16_t last_command_flags = 0;  // CF_ bits of the command before it
  bool exit_requested = false;
  int16_t exit_status = 0;
  bool restricted_mode = false;     // set by -r
  bool macro_error_pending = false;

  // The six hooks.
  KeyBinding bufhook, cmdhook, exbhook, readhook, wraphook, writehook;
};
