#include "macro/variable_commands.h"

#include <cstring>
#include <string>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"
#include "macro/tokens.h"
#include "macro/values.h"

namespace {

// From a macro line the name is the line's next token as written: "%x"
// names the variable, it is not evaluated. Typed, it is a plain reply.
int read_variable_name(const char* prompt, char (&name)[USER_VARIABLE_NAME_SIZE]) {
  if (!ed->command_line_mode) return read_plain_reply(prompt, name, sizeof name);
  const char* rest = ed->current_line_rest ? ed->current_line_rest : "";
  ed->current_line_rest = next_token(rest, name, sizeof name);
  return TRUE;
}

// The name, read as above, and the variable it names; FALSE after the
// message when there is no such variable.
int read_variable(const char* prompt, char (&name)[USER_VARIABLE_NAME_SIZE], VariableRef& ref) {
  int status = read_variable_name(prompt, name);
  if (status != TRUE) return status;
  ref = find_variable(name);
  if (ref.kind != VK_NONE) return TRUE;
  ml_write("%%No such variable as '%s'", name);
  return FALSE;
}

// Shown even while commands are silent, as the text it is. A full redraw
// still due would blank the message line right after the text went on it,
// so it is done first.
void show_text(const std::string& text) {
  char literal[2 * MACRO_VALUE_SIZE + 64];
  make_literal(text.c_str(), literal, sizeof literal);
  if (ed->screen_garbage) update(true);
  ml_force(literal);
  update(true);
}

int read_value(int f, int16_t n, char (&value)[MACRO_VALUE_SIZE]) {
  if (f) {
    int_to_string(n, value);
    return TRUE;
  }
  if (ed->command_line_mode) return macro_argument(value, sizeof value);
  int status = read_plain_reply("Value: ", value, sizeof value);
  if (status == FALSE) value[0] = '\0';
  return status == ABORT ? ABORT : TRUE;
}

// While debugging, each assignment is shown and waits for a key, which may
// stop the macro.
int debug_assignment(const char* name, const char* value) {
  show_text(std::string("(((") + name + " <- " + value + ")))");
  if (read_key() != ed->abort_key) return TRUE;
  ml_force("[Macro aborted]");
  return FALSE;
}

}  // namespace

int set(int f, int16_t n) {
  char name[USER_VARIABLE_NAME_SIZE];
  VariableRef ref{};
  int status = read_variable("Variable to set: ", name, ref);
  if (status != TRUE) return status;
  char value[MACRO_VALUE_SIZE];
  status = read_value(f, n, value);
  if (status != TRUE) return status;
  status = set_variable(ref, value);
  if (ed->debug && std::strcmp(name, "%track") != 0 && debug_assignment(name, value) != TRUE)
    return FALSE;
  return status;
}

int display(int, int16_t) {
  char name[USER_VARIABLE_NAME_SIZE];
  VariableRef ref{};
  int status = read_variable("Variable to display: ", name, ref);
  if (status != TRUE) return status;
  char value[MACRO_VALUE_SIZE];
  variable_value(ref, value);
  show_text(std::string(name) + " = " + value);
  return TRUE;
}
