#include "macro/macro_init.h"

#include "core/editor.h"
#include "macro/macro_line.h"
#include "macro/values.h"

namespace {

// The variable's own setter may refuse the value; on the command line that
// is no different from any other setting that does not take.
bool set_variable_by_name(const char* name, const char* value) {
  VariableRef ref = find_variable(name);
  if (ref.kind == VK_NONE) return false;
  set_variable(ref, value);
  return true;
}

// A store started at the keyboard waits for the next macro run; with its
// target gone there is nothing left to store into.
void forget_store_target(Buffer* bp) {
  if (ed->store_target != bp) return;
  ed->store_target = nullptr;
  ed->storing_macro = false;
}

}  // namespace

void macro_init() {
  ed->text_model_hooks.buffer_deleted_for_macros = forget_store_target;
  ed->macro_hooks.line_argument = macro_argument;
  ed->macro_hooks.run_buffer = run_macro_buffer;
  ed->macro_hooks.run_file = run_command_file;
  ed->macro_hooks.set_variable = set_variable_by_name;
}
