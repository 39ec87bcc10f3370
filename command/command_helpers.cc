/*
 * Records the exit request that command_loop acts on before reading its next key, and refuses
 * commands with a beep and message.
 */
#include "command/command_loop.h"
#include "core/editor.h"
#include "display/message_line.h"

int request_exit(int status) {
  ed->exit_status = int16_t(status);
  ed->exit_requested = true;
  return TRUE;
}

int refuse_in_view_mode() {
  ed->term.beep();
  ml_write("[Key illegal in VIEW mode]");
  return FALSE;
}

int refuse_restricted() {
  ed->term.beep();
  ml_write("[That command is RESTRICTED]");
  return FALSE;
}
