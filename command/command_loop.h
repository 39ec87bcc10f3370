#pragma once
// The command calling convention's helpers and the command loop.
#include <cstddef>
#include <cstdint>

#include "command/key_code.h"
#include "core/status.h"

// Command flags by which consecutive commands cooperate.
inline constexpr uint16_t CF_VMOVE = 1;
inline constexpr uint16_t CF_KILL = 2;
inline constexpr uint16_t CF_SEARCH = 4;

int command_loop();
int run_command_key(KeyCode c, int f, int16_t n);
int run_binding(const KeyBinding& binding, int f, int16_t n);
int request_exit(int status);
int refuse_in_view_mode();  // beep, "[Key illegal in VIEW mode]", FALSE
int refuse_restricted();    // beep, "[That command is RESTRICTED]", FALSE
