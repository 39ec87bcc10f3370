#include "command/startup.h"

#include "command/command_line.h"
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "edit/char_class.h"
#include "macro/macro_init.h"
#include "mouse/mouse_commands.h"

int editor_main(int argc, char** argv) {
  ed->exit_requested = false;
  vt_init();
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
