/*
 * Each call looks up its slot in ed->macro_hooks afresh, so a table filled later takes effect at
 * once; an empty slot counts as failure and leaves dest untouched.
 */
#include "command/macro_hooks.h"

#include "core/editor.h"

int macro_line_argument(char* dest, size_t size) {
  if (!ed->macro_hooks.line_argument) return FALSE;
  return ed->macro_hooks.line_argument(dest, size);
}

int macro_run_buffer(Buffer* bp) {
  if (!ed->macro_hooks.run_buffer) return FALSE;
  return ed->macro_hooks.run_buffer(bp);
}

int macro_run_file(const char* file_name) {
  if (!ed->macro_hooks.run_file) return FALSE;
  return ed->macro_hooks.run_file(file_name);
}

bool macro_set_variable(const char* name, const char* value) {
  if (!ed->macro_hooks.set_variable) return false;
  return ed->macro_hooks.set_variable(name, value);
}
