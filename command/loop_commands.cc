/*
 * Implements leaving, aborting and the prefix keys. Quitting goes through request_exit, and the
 * prefix commands leave their state in ed's pending_prefix fields for the command that follows.
 */
#include "command/loop_commands.h"

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "file/file_commands.h"

int exit_quenwick(int f, int16_t n) {
  int status = TRUE;
  // A numeric argument skips the question, and n is then handed to request_exit in place of 0.
  if (!f && any_buffer_changed()) status = ask_yes_no("Modified buffers exist. Leave anyway");
  if (status == TRUE) request_exit(f ? n : 0);
  ml_erase();
  return status;
}

int quick_exit(int f, int16_t n) {
  Buffer* was_current = ed->current_buffer;
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next) {
    if (!(bp->flags & BF_CHANGED) || (bp->flags & BF_INVISIBLE)) continue;
    buffer_switch(bp);
    ml_write("[Saving %s]", bp->file_name);
    ml_write("\n");
    int status = save_file(f, n);
    // The first failed save goes back to the starting buffer and cancels the exit.
    if (status != TRUE) {
      buffer_switch(was_current);
      return status;
    }
  }
  exit_quenwick(f, n);
  return TRUE;
}

int abort_command(int, int16_t) {
  ed->term.beep();
  // Ends recording as well as playback, so no further macro keys are played after an abort.
  ed->kbd_macro_mode = KBD_STOP;
  ml_write("[Aborted]");
  return ABORT;
}

int nop(int, int16_t) { return TRUE; }

int universal_argument(int, int16_t) { return TRUE; }

namespace {

// The command after the prefix sees the flags of the one before it.
int set_prefix(KeyCode prefix, int f, int16_t n) {
  // OR keeps a prefix already pending: meta and ctlx together give 0x0600.
  ed->pending_prefix |= prefix;
  ed->pending_prefix_flag = f;
  ed->pending_prefix_argument = n;
  ed->this_command_flags = ed->last_command_flags;
  return TRUE;
}

}  // namespace

int meta_prefix(int f, int16_t n) { return set_prefix(KF_META, f, n); }

int ctlx_prefix(int f, int16_t n) { return set_prefix(KF_CTLX, f, n); }
