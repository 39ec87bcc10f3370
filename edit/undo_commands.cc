/*
 * Takes the current buffer n steps back or forward through its history by repeated undo_apply
 * calls; undo and redo differ only in the direction they pass.
 */
#include "edit/undo_commands.h"

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/undo_apply.h"
#include "display/message_line.h"

namespace {

int step_through_history(int16_t n, bool redo) {
  Buffer* bp = ed->current_buffer;
  if (bp->modes & MD_VIEW) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  if (!allow_text_change(bp)) return FALSE;
  // Steps already applied stay applied when a later one stops the loop: undo with n = 3 and two
  // steps recorded takes both back, then returns FALSE.
  for (int i = 0; i < n; ++i) {
    switch (undo_apply(redo)) {
      case UNDO_DONE:
        break;
      case UNDO_NOTHING:
        ml_write(redo ? "[Nothing to redo]" : "[Nothing to undo]");
        return FALSE;
      case UNDO_OUTSIDE_NARROWING:
        ml_write("[Undo outside narrowed region]");
        return FALSE;
      case UNDO_FAILED:
        return FALSE;
      case UNDO_LOST:
        ml_write("[Undo history lost]");
        return FALSE;
    }
  }
  if (n > 0) ml_write(redo ? "[Redo]" : "[Undo]");
  return TRUE;
}

}  // namespace

int undo(int, int16_t n) { return step_through_history(n, false); }
int redo(int, int16_t n) { return step_through_history(n, true); }
