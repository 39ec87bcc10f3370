/*
 * Starts the editor in a fixed order and runs it to its exit status. Once vt_init has been called,
 * both ways out go through vt_tidy.
 */
#include "command/startup.h"

#include "command/bindings.h"
#include "command/command_line.h"
#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "edit/char_class.h"
#include "macro/macro_init.h"
#include "mouse/mouse_commands.h"

void command_init() {
  ed->text_model_hooks.ask_yes_no = ask_yes_no;
  ed->text_model_hooks.buffer_deleted_for_bindings = unbind_macro_buffer;
}

int editor_main(int argc, char** argv) {
  command_init();
  ed->exit_requested = false;
  vt_init();
  // exit_requested was cleared before vt_init, so a request made during it shows here and skips
  // text_model_init.
  if (ed->exit_requested || text_model_init() != TRUE) {
    vt_tidy();
    return 1;
  }
  macro_init();
  init_char_tables();
  mouse_attach();
  process_command_line(argc, argv);
  int status = command_loop();
  vt_tidy();
  return status;
}
