#include <cstring>

#include "command/command_table.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "macro/macro_line.h"
#include "macro/scoped_setting.h"

int execute_command_line(int, int16_t) {
  char line[MACRO_VALUE_SIZE];
  int status = read_plain_reply(": ", line, sizeof line);
  if (status != TRUE) return status;
  ed->skip_level = 0;
  return run_command_line(line);
}

// From a macro line the name is the line's next argument, and the command
// then asks the user: its own prompts do not read the macro line.
int execute_named_command(int f, int16_t n) {
  if (!ed->command_line_mode) {
    CommandFunction command = prompt_command_name(": ");
    if (!command) {
      ml_write("[No such function]");
      return FALSE;
    }
    return command(f, n);
  }
  char name[MACRO_VALUE_SIZE];
  if (macro_argument(name, sizeof name) != TRUE || std::strcmp(name, "ERROR") == 0) return FALSE;
  CommandFunction command = find_command(name);
  if (!command) {
    ml_write("[No such function]");
    return FALSE;
  }
  ScopedSetting<bool> typed(ed->command_line_mode, false);
  return command(f, n);
}
