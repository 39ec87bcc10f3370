#include "macro/macro_init.h"

#include "core/editor.h"
#include "macro/macro_line.h"

void macro_init() {
  ed->macro_hooks.line_argument = macro_argument;
  ed->macro_hooks.run_buffer = run_macro_buffer;
  ed->macro_hooks.run_file = run_command_file;
}
