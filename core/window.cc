/*
 * Keeps windows, their buffers and the current window in step, and finds rows and counts by
 * walking lists. window_leave_buffer must come before window_release, since it reads positions
 * from the record being freed.
 */
#include "core/window.h"

#include "core/editor.h"
#include "core/memory.h"
#include "display/update.h"

void make_window_current(Window* wp) {
  ed->current_window = wp;
  ed->current_buffer = wp->buffer;
  update_mode_lines();
}

void window_leave_buffer(Window* wp) {
  Buffer* bp = wp->buffer;
  if (--bp->window_count != 0) return;
  bp->dot_line = wp->dot_line;
  bp->dot_offset = wp->dot_offset;
  for (int i = 0; i < NUM_MARKS; ++i) {
    bp->mark_line[i] = wp->mark_line[i];
    bp->mark_offset[i] = wp->mark_offset[i];
  }
  bp->first_column = wp->first_column;
}

// The saved window is forgotten with its record: a later window made in the
// same storage must not pass for it.
void window_release(Window* wp) {
  if (ed->saved_window == wp) ed->saved_window = nullptr;
  model_delete(wp);
}

Line* lines_forward(Line* lp, Line* header, int n) {
  while (n-- > 0 && lp != header) lp = lp->next;
  return lp;
}

// Three or more steps back from the third line give the first. From the header, one step gives the
// last line.
Line* lines_back(Line* lp, Line* header, int n) {
  while (n-- > 0 && lp->prev != header) lp = lp->prev;
  return lp;
}

int window_dot_row() {
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  int row = 1;
  // Stopping at the header ends the walk even when the dot lies above the top line.
  for (Line* lp = wp->top_line; lp != wp->dot_line && lp != header; lp = lp->next) ++row;
  return row;
}

int window_number() {
  int n = 1;
  // The current window must be in this list, or the walk passes its end.
  for (Window* wp = ed->window_list; wp != ed->current_window; wp = wp->next) ++n;
  return n;
}

int window_total() {
  int n = 0;
  for (Window* wp = ed->window_list; wp; wp = wp->next) ++n;
  return n;
}
