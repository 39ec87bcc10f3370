#include "command/bindings.h"
#include "command/command_table.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "macro/macro_line.h"
#include "macro/scoped_setting.h"
#include "macro/values.h"

namespace {

// $status follows the last command or procedure a line ran.
int record_status(int status) {
  ed->macro_status = status == TRUE;
  return status;
}

// A first value that is no command name is the numeric argument: a number,
// or a variable or function giving one. A negative number is one too,
// though its "-" gives it a command name's kind; no command begins with "-".
bool is_numeric_argument(const char* value) {
  bool negative = value[0] == '-' && value[1] >= '0' && value[1] <= '9';
  return negative || token_kind(value) != TK_COMMAND;
}

int run_procedure(Buffer* bp, int16_t n) {
  for (int i = 0; i < n; ++i) {
    int status = run_macro_buffer(bp);
    if (status != TRUE) return status;
  }
  return TRUE;
}

}  // namespace

int run_command_line(const char* line) {
  if (ed->skip_level != 0) return TRUE;
  // Put back on every way out, so that lines and the procedures they call
  // nest.
  ScopedSetting<const char*> rest(ed->current_line_rest, line);
  ScopedSetting<bool> from_line(ed->command_line_mode, true);
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
  int f = FALSE;
  int16_t n = 1;
  char name[MACRO_VALUE_SIZE];
  int status = macro_argument(name, sizeof name);
  if (status != TRUE) return status;
  if (is_numeric_argument(name)) {
    f = TRUE;
    char value[MACRO_VALUE_SIZE];
    n = evaluate_token(name, value) == TRUE ? string_to_int(value) : 0;
    status = macro_argument(name, sizeof name);
    if (status != TRUE) return status;
  }
  if (CommandFunction command = find_command(name)) return record_status(command(f, n));
  if (Buffer* procedure = find_macro_buffer(name)) return record_status(run_procedure(procedure, n));
  ml_write("[No such function]");
  return FALSE;
}
