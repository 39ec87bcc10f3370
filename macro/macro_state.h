#pragma once
// The macro language's part of the one editor state object (core/editor.h).
// The value fields (user variables, the random seed, the saved command
// flags) belong to the values code; the rest to the line and buffer runner.
#include <cstdint>

struct Buffer;
struct Line;

inline constexpr int MACRO_VALUE_SIZE = 128;    // a value: 127 characters and the terminator
inline constexpr int USER_VARIABLE_COUNT = 512;
inline constexpr int USER_VARIABLE_NAME_SIZE = 11;  // 10 characters and the terminator

struct UserVariable {
  char name[USER_VARIABLE_NAME_SIZE];  // empty while the slot is free
  char* value;                         // allocated, or none
};

struct MacroState {
  // Values.
  UserVariable user_variables[USER_VARIABLE_COUNT] = {};
  uint16_t saved_command_flags = 0;  // $target's copy of last_command_flags
  int evaluation_depth = 0;          // tokens being evaluated inside one another
  bool evaluation_too_deep = false;  // the depth limit was hit: the whole token fails

  // Command lines and buffer runs.
  bool command_line_mode = false;           // prompts take their answers from the line
  const char* current_line_rest = nullptr;  // unread rest of the line being run
  int skip_level = 0;                       // nested false !if blocks being skipped
  bool storing_macro = false;               // lines go to store_target instead of running
  Buffer* store_target = nullptr;
  bool macro_status = true;                 // $status: result of the last macro line
  char tracked_command[MACRO_VALUE_SIZE] = "";  // run before each $debug step
  int run_depth = 0;                        // buffer runs in progress, nested

  MacroState() = default;
  MacroState(const MacroState&) = delete;
  MacroState& operator=(const MacroState&) = delete;
  ~MacroState();
};
