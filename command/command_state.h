#pragma once
// The command subsystem's part of the one editor state object
// (core/editor.h): command flags, exit request, prefix and special keys, the
// keyboard macro, the binding table and the hooks.
#include <cstdint>
#include <string>

#include "command/key_code.h"
#include "command/macro_hooks.h"

inline constexpr int BINDING_TABLE_SIZE = 300;  // the last used entry is followed by a BIND_NONE end
inline constexpr int KBD_MACRO_SIZE = 255;
inline constexpr int COMPLETION_REPLY_SIZE = 256;  // the longest file name and its terminator
inline constexpr int STARTUP_NAME_SIZE = 80;       // a startup-file search candidate and its terminator

enum KbdMacroMode : uint8_t { KBD_STOP = 0, KBD_PLAY = 1, KBD_RECORD = 2 };

struct CommandState {
  uint16_t this_command_flags = 0;  // CF_ bits the running command sets
  uint16_t last_command_flags = 0;  // CF_ bits of the command before it
  bool exit_requested = false;
  int16_t exit_status = 0;
  bool restricted_mode = false;     // set by -r
  bool macro_error_pending = false;
  // That failure's report, a message-line format: the key wait shows it
  // again, as other messages or the start-up redraw may have replaced it.
  std::string macro_error_report;

  // Left by meta-prefix and ctlx-prefix for the next turn of the command loop.
  KeyCode pending_prefix = 0;
  int pending_prefix_flag = 1;
  int16_t pending_prefix_argument = 0;

  // Keys the input code tests directly; bind-to-key moves them.
  KeyCode universal_argument_key = KF_CONTROL | 'U';
  KeyCode abort_key = KF_CONTROL | 'G';
  KeyCode quote_key = KF_CONTROL | 'Q';
  KeyCode sterm = KF_CONTROL | '[';  // $sterm, the search terminator

  // The key pop_up_list hands back so that it runs as the next command.
  KeyCode pushed_back_key = 0;
  bool pushed_back_present = false;

  KeyCode kbd_macro[KBD_MACRO_SIZE] = {};
  int kbd_macro_next = 0;  // next key to play
  int kbd_macro_end = 0;   // keys recorded
  int16_t kbd_macro_repeat = 0;
  KbdMacroMode kbd_macro_mode = KBD_STOP;

  // The reply of read_reply_with_completion, reused by every call.
  char completion_reply[COMPLETION_REPLY_SIZE] = "";
  // The result of find_startup_file, reused by every search.
  char startup_file_name[STARTUP_NAME_SIZE] = "";
  // Why a trusted search passed over a startup file it found, if it did:
  // shown again once start-up has redrawn the screen.
  std::string startup_skip_message;

  KeyBinding binding_table[BINDING_TABLE_SIZE];

  // The six hooks.
  KeyBinding bufhook, cmdhook, exbhook, readhook, wraphook, writehook;

  // Filled by the macro language when the editor starts.
  MacroHooks macro_hooks;
  // Runs a mouse key that has no binding (the wheel); the mouse subsystem
  // fills it at start-up. Until then such keys are ignored.
  int (*unbound_mouse_key)(KeyCode key) = nullptr;

  // Starts with the default bindings, $wraphook on wrap-word and the other
  // hooks on nop.
  CommandState();
};
