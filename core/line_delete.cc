/*
 * Deletes bytes and line breaks from the dot on, forward for a positive count and backward for a
 * negative one, and can save them in the kill buffer. Each pass takes either a run within the dot
 * line through close_gap or one line break through line_join. What went before a failure stays
 * deleted.
 */
#include <algorithm>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/position_fixup.h"
#include "core/undo_record.h"
#include "edit/motion_commands.h"

namespace {

// Removes c bytes at offset p of the dot line.
void close_gap(Line* lp, int p, int c) {
  UndoMark at = undo_mark(lp);
  // Recorded first, while the bytes are still in the line.
  undo_record(at, UNDO_DELETE, p, lp->text() + p, c, false);
  std::memmove(lp->text() + p, lp->text() + p + c, size_t(lp->used - p - c));
  lp->used = int16_t(lp->used - c);
  fixup_delete(lp, p, c);
  undo_follow(at, lp);
}

int delete_forward(int32_t n, bool kill) {
  Window* wp = ed->current_window;
  while (n > 0) {
    Line* lp = wp->dot_line;
    if (lp == ed->current_buffer->header) return FALSE;
    int p = wp->dot_offset;
    int c = int(std::min<int32_t>(lp->used - p, n));
    // The dot is at the line's end. With 2 bytes left and n at 4, one pass takes the 2, the next
    // the break, the third a byte of the joined line.
    if (c == 0) {
      if (line_join() != TRUE) return FALSE;
      line_changed(WF_HARD);
      if (kill && kill_insert(KILL_APPEND, 13) != TRUE) return FALSE;
      n -= 1;
      continue;
    }
    line_changed(WF_EDIT);
    if (kill)
      for (int i = 0; i < c; ++i)
        if (kill_insert(KILL_APPEND, lp->text()[p + i]) != TRUE) return FALSE;
    close_gap(lp, p, c);
    n -= c;
  }
  return TRUE;
}

int delete_backward(int32_t n, bool kill) {
  Window* wp = ed->current_window;
  Line* header = ed->current_buffer->header;
  while (n < 0) {
    Line* lp = wp->dot_line;
    int p = wp->dot_offset;
    if (p == 0 && lp->prev == header) return FALSE;
    int c = int(std::min<int32_t>(p, -n));
    if (c == 0) {
      // The join works from the end of the line above; if it fails, the dot goes back.
      backward_character(TRUE, 1);
      if (line_join() != TRUE) {
        forward_character(TRUE, 1);
        return FALSE;
      }
      line_changed(WF_HARD);
      if (kill && kill_insert(KILL_PREPEND, 13) != TRUE) return FALSE;
      n += 1;
      continue;
    }
    line_changed(WF_EDIT);
    // Prepending the last byte first keeps text order: "abc" goes in as c, b, a.
    if (kill)
      for (int i = p - 1; i >= p - c; --i)
        if (kill_insert(KILL_PREPEND, lp->text()[i]) != TRUE) return FALSE;
    close_gap(lp, p - c, c);
    n += c;
  }
  return TRUE;
}

}  // namespace

int line_delete(int32_t n, bool kill) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  return n >= 0 ? delete_forward(n, kill) : delete_backward(n, kill);
}
