/*
 * Makes a new editor on a freshly reset recorder, then runs the four initializers in order.
 */
#include "tests/support/test_editor.h"

#include "command/startup.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "macro/macro_init.h"

void start_test_editor(int rows, int cols) {
  editor_new(test_terminal(rows, cols));
  command_init();
  vt_init();
  text_model_init();
  macro_init();
}
