#include <cstdio>
#include <cstring>
#include <string>

#include "command/bindings.h"
#include "command/command_loop.h"
#include "command/prompt.h"
#include "command/startup_search.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "macro/macro_commands.h"
#include "macro/macro_line.h"
#include "macro/numbered_macros.h"

namespace {

constexpr int BUFFER_REPLY_SIZE = 32;
constexpr int FILE_REPLY_SIZE = 127;

// n runs, stopping at the first that fails.
template <typename Run>
int run_times(int16_t n, Run run) {
  for (int i = 0; i < n; ++i) {
    int status = run();
    if (status != TRUE) return status;
  }
  return TRUE;
}

int run_buffer_times(Buffer* bp, int16_t n) {
  return run_times(n, [bp] { return run_macro_buffer(bp); });
}

// The file as named, else with ".cmd" when the name has no ".".
const char* find_command_file(const char* name) {
  if (const char* found = find_startup_file(name, true)) return found;
  if (std::strchr(name, '.')) return nullptr;
  std::string with_type = std::string(name) + ".cmd";
  return find_startup_file(with_type.c_str(), true);
}

}  // namespace

void numbered_macro_name(int k, char* out) { std::snprintf(out, MAX_BUFFER_NAME, "[Macro %02d]", k); }

int execute_numbered_macro(int k, int, int16_t n) {
  char name[MAX_BUFFER_NAME];
  numbered_macro_name(k, name);
  Buffer* bp = buffer_find(name, false, 0);
  if (!bp) {
    ml_write("Macro not defined");
    return FALSE;
  }
  return run_buffer_times(bp, n);
}

int execute_procedure(int, int16_t n) {
  char name[BUFFER_REPLY_SIZE];
  int status = read_plain_reply("Execute procedure: ", name, sizeof name);
  if (status != TRUE) return status;
  Buffer* bp = find_macro_buffer(name);
  if (!bp) {
    ml_write("No such procedure");
    return FALSE;
  }
  return run_buffer_times(bp, n);
}

int execute_buffer(int, int16_t n) {
  char name[BUFFER_REPLY_SIZE];
  int status = read_plain_reply("Execute buffer: ", name, sizeof name);
  if (status != TRUE) return status;
  Buffer* bp = buffer_find(name, false, 0);
  if (!bp) {
    ml_write("No such buffer");
    return FALSE;
  }
  return run_buffer_times(bp, n);
}

// Refused in restricted mode: the file is read into a buffer, which a
// failing line leaves in place, so any file could be read through it.
int execute_file(int, int16_t n) {
  if (ed->restricted_mode) return refuse_restricted();
  char name[FILE_REPLY_SIZE];
  int status = read_plain_reply("File to execute: ", name, sizeof name);
  if (status != TRUE) return status;
  const char* found = find_command_file(name);
  if (!found) {
    if (!ed->command_line_mode) ml_write("%%No such file as %s", name);
    return FALSE;
  }
  // Kept: the search's result is reused by any search the file makes.
  std::string file_name = found;
  return run_times(n, [&file_name] { return run_command_file(file_name.c_str()); });
}
