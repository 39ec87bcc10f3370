/*
 * Fills the "Variable list" buffer with one row per editor variable, an empty line, then the user
 * variables in slot order, and pops the buffer up once all rows are in.
 */
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "macro/editor_variables.h"
#include "macro/variable_commands.h"
#include "macro/values.h"

namespace {

constexpr size_t NAME_COLUMNS = 14;

int add_row(Buffer* bp, std::string name, const char* value) {
  // Pads or cuts to 14 columns, sign included: "$fcol" gets nine spaces, and a longer name loses
  // its tail.
  name.resize(NAME_COLUMNS, ' ');
  return buffer_append_line(bp, (name + value).c_str());
}

int list_variables(Buffer* bp) {
  char value[MACRO_VALUE_SIZE];
  for (const EditorVariable& variable : editor_variables()) {
    variable.read(value);
    if (add_row(bp, std::string("$") + variable.name, value) != TRUE) return FALSE;
  }
  if (buffer_append_line(bp, "") != TRUE) return FALSE;
  for (const UserVariable& variable : ed->user_variables) {
    // The first slot without a name ends the list, so used slots must stay together at the front.
    if (variable.name[0] == '\0') break;
    if (add_row(bp, std::string("%") + variable.name, variable.value ? variable.value : "") != TRUE)
      return FALSE;
  }
  return TRUE;
}

}  // namespace

int describe_variables(int, int16_t) {
  Buffer* bp = buffer_find("Variable list", true, 0);
  if (!bp || buffer_clear(bp) != TRUE) {
    ml_write("Can not display variable list");
    return FALSE;
  }
  ml_write("[Building variable list]");
  if (list_variables(bp) != TRUE) return FALSE;
  window_popup(bp);
  ml_erase();
  return TRUE;
}
