/*
 * Turns variable names into references and reads or sets what they refer to. A caller first gets a
 * VariableRef from find_variable, then passes it to set_variable or variable_value, which go to
 * the user variable slot or the editor table row it holds.
 */
#include "core/editor.h"
#include "core/string_copy.h"
#include "macro/editor_variables.h"
#include "macro/tokens.h"
#include "macro/user_variables.h"
#include "macro/values.h"

namespace {

constexpr VariableRef NOT_FOUND = {VK_NONE, -1};

int fold_ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// "&ind" and any longer name starting so (&INDIRECT), as function names fold.
bool is_indirection(const char* name) {
  // The tests stop at the first mismatch, so a name shorter than four characters is not read past
  // its terminator.
  return name[0] == '&' && fold_ascii_lower(name[1]) == 'i' && fold_ascii_lower(name[2]) == 'n' &&
         fold_ascii_lower(name[3]) == 'd';
}

}  // namespace

void editor_variable_value(const char* name, char* out) {
  int row = find_editor_variable(name);
  if (row < 0) {
    copy_bounded(out, "ERROR", MACRO_VALUE_SIZE - 1);
    return;
  }
  editor_variables()[size_t(row)].read(out);
}

VariableRef find_variable(const char* name) {
  char indirect[MACRO_VALUE_SIZE];
  // Looping rather than recursing: a line of many "&ind" tokens nests no
  // deeper than one.
  while (is_indirection(name)) {
    // The argument's text becomes the name to look up, and it may itself be an indirection, hence
    // the loop. Each round takes one more argument from the macro line.
    if (macro_argument(indirect, sizeof indirect) != TRUE) return NOT_FOUND;
    name = indirect;
  }
  if (name[0] == '$') {
    int row = find_editor_variable(name + 1);
    return row < 0 ? NOT_FOUND : VariableRef{VK_EDITOR, row};
  }
  if (name[0] == '%') {
    int slot = user_variable_slot(name + 1, true);
    return slot < 0 ? NOT_FOUND : VariableRef{VK_USER, slot};
  }
  return NOT_FOUND;
}

int set_variable(VariableRef ref, const char* value) {
  if (ref.kind == VK_USER) return set_user_variable(ref.index, value);
  if (ref.kind != VK_EDITOR) return FALSE;
  const EditorVariable& variable = editor_variables()[size_t(ref.index)];
  // Setting a variable that has no setter is silently accepted.
  return variable.write ? variable.write(value) : TRUE;
}

void variable_value(VariableRef ref, char* out) {
  const char* value = nullptr;
  // A null value marks a user variable that was never given one; it comes out as "ERROR" below.
  if (ref.kind == VK_USER) value = ed->user_variables[ref.index].value;
  if (ref.kind == VK_EDITOR) return editor_variables()[size_t(ref.index)].read(out);
  copy_bounded(out, value ? value : "ERROR", MACRO_VALUE_SIZE - 1);
}
