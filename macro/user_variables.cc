#include "macro/user_variables.h"

#include <cstdlib>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "macro/values.h"

int user_variable_slot(const char* name, bool create) {
  char significant[USER_VARIABLE_SIGNIFICANT + 1];
  copy_bounded(significant, name, USER_VARIABLE_SIGNIFICANT);
  for (int slot = 0; slot < USER_VARIABLE_COUNT; ++slot) {
    UserVariable& variable = ed->user_variables[slot];
    if (variable.name[0] == '\0') {
      // Slots fill in order, so the first free one ends the used part.
      if (!create) return -1;
      // The empty name leaves the slot free, and what was set through it
      // must not become the value of the next name to take the slot.
      std::free(variable.value);
      variable.value = nullptr;
      std::strcpy(variable.name, significant);
      return slot;
    }
    if (std::strcmp(variable.name, significant) == 0) return slot;
  }
  return -1;
}

int set_user_variable(int slot, const char* value) {
  UserVariable& variable = ed->user_variables[slot];
  // Every value fits MACRO_VALUE_SIZE, so a slot's storage is taken once
  // and reused: a loop that counts in a variable allocates nothing.
  if (!variable.value) variable.value = static_cast<char*>(std::malloc(MACRO_VALUE_SIZE));
  if (!variable.value) return FALSE;
  copy_bounded(variable.value, value, MACRO_VALUE_SIZE - 1);
  return TRUE;
}

void user_variable_value(const char* name, char* out) {
  int slot = user_variable_slot(name, false);
  const char* value = slot < 0 ? nullptr : ed->user_variables[slot].value;
  copy_bounded(out, value ? value : "ERROR", MACRO_VALUE_SIZE - 1);
}
