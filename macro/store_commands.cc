#include <cstdio>

#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "macro/macro_commands.h"
#include "macro/numbered_macros.h"

namespace {

constexpr int PROCEDURE_NAME_REPLY_SIZE = 30;

// Empties the target and sends the lines a macro reaches next into it. A
// changed buffer of that name made by other means is asked about first,
// and storing starts whatever the answer; one that is running is refused.
int start_storing(const char* name) {
  Buffer* bp = buffer_find(name, true, BF_INVISIBLE);
  if (!bp) {
    ml_write("Can not create macro");
    return FALSE;
  }
  if (!allow_text_change(bp)) return FALSE;
  buffer_clear(bp);
  ed->store_target = bp;
  ed->storing_macro = true;
  return TRUE;
}

}  // namespace

int store_macro(int f, int16_t n) {
  if (!f) {
    ml_write("No macro specified");
    return FALSE;
  }
  if (n < 1 || n > NUMBERED_MACRO_COUNT) {
    ml_write("Macro number out of range");
    return FALSE;
  }
  char name[MAX_BUFFER_NAME];
  numbered_macro_name(n, name);
  return start_storing(name);
}

int store_procedure(int f, int16_t n) {
  if (f) return store_macro(f, n);
  char name[PROCEDURE_NAME_REPLY_SIZE];
  int status = read_plain_reply("Procedure name: ", name, sizeof name);
  if (status != TRUE) return status;
  char buffer_name[MAX_BUFFER_NAME];
  std::snprintf(buffer_name, sizeof buffer_name, "[%s]", name);
  return start_storing(buffer_name);
}
