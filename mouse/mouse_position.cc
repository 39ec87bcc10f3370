/*
 * Maps the pointer to a screen, window, line and byte, and keeps the record by which one mouse
 * event is compared with the last. A press selects the screen while $xpos/$ypos are still display
 * coordinates, then makes them relative, counts the click and remembers the place. Only then does
 * it look up the line and move the dot.
 */
#include "mouse/mouse_position.h"

#include "core/editor.h"
#include "core/line.h"
#include "core/screen.h"
#include "display/update.h"
#include "display/window_rows.h"
#include "edit/columns.h"

Window* window_at_row(int row) {
  if (row < 0) return nullptr;
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (row >= wp->top_row && row <= wp->top_row + wp->rows) return wp;
  return nullptr;
}

Line* line_at_row(const Window* wp, int row) {
  int index = row - wp->top_row;
  if (index < 0 || index >= window_text_rows(wp)) return nullptr;
  Line* header = wp->buffer->header;
  Line* lp = wp->top_line;
  for (; index > 0; --index) {
    // Tested before each step, so the header itself can be returned but not passed. With two lines
    // left from the top line, index 2 gives the header and index 3 gives null.
    if (lp == header) return nullptr;
    lp = lp->next;
  }
  return lp;
}

int offset_at_column(const Window* wp, const Line* lp, int col) {
  int target = col + wp->first_column;
  int at = 0;
  for (int i = 0; i < lp->used; ++i) {
    at = column_after(at, lp->text()[i]);
    // The first character that ends beyond the target covers it, so each column of a wide
    // character gives that character's offset. In "abc" with no scroll, column 1 gives offset 1.
    if (at > target) return i;
  }
  return lp->used;
}

bool is_mode_line_row(const Window* wp, int row) {
  return wp && ed->modeflag && row == wp->top_row + wp->rows;
}

namespace {

// The current screen keeps its geometry in the Terminal; the others in
// their own record. Rows run to the message line, columns stop before the
// width, for every screen alike.
bool holds(int row_origin, int col_origin, int last_row, int cols) {
  return ed->ypos >= row_origin && ed->ypos <= row_origin + last_row &&
         ed->xpos >= col_origin && ed->xpos < col_origin + cols;
}

}  // namespace

void select_screen_under_mouse() {
  const Terminal& t = ed->term;
  if (holds(t.row_origin, t.col_origin, t.last_row, t.cols)) return;
  for (Screen* sp = ed->screen_list->next; sp; sp = sp->next) {
    if (!holds(sp->row_origin, sp->col_origin, sp->last_row, sp->cols)) continue;
    screen_select(sp, false);
    // The old place was relative to the other screen. No pointer inside this one matches -1, so
    // the click count starts again, and window_at_row finds no previous window.
    ed->last_mouse_row = -1;
    ed->last_mouse_col = -1;
    return;
  }
}

void adjust_mouse_position() {
  // Run this once per event, since a second call would subtract the origin again.
  ed->ypos = int16_t(ed->ypos - ed->term.row_origin);
  ed->xpos = int16_t(ed->xpos - ed->term.col_origin);
}

bool mouse_at_last_position() {
  return ed->ypos == ed->last_mouse_row && ed->xpos == ed->last_mouse_col;
}

void count_mouse_click(int pair) {
  // Compares with the last event, so it must run before remember_mouse_position and before
  // last_mouse_command is set. A press and release in place count 1 and 2, and a second press
  // there counts 3.
  if (ed->last_mouse_command != pair || !mouse_at_last_position()) ed->mouse_clicks = 0;
  ++ed->mouse_clicks;
}

void remember_mouse_position() {
  ed->last_mouse_row = ed->ypos;
  ed->last_mouse_col = ed->xpos;
}

void select_window_under_mouse(Window* wp, const Window* previous) {
  if (wp != ed->current_window || wp != previous) update_mode_lines();
  ed->current_window = wp;
  ed->current_buffer = wp->buffer;
}

Line* line_under_mouse(const Window* wp) {
  Line* lp = line_at_row(wp, ed->ypos);
  // Depends on which window was current before the event, so callers run it before they switch
  // windows. They have also remembered the position by then, which keeps the shift out of the next
  // comparison.
  if (wp == ed->current_window && lp == wp->dot_line)
    ed->xpos = int16_t(ed->xpos + ed->left_bound);
  return lp;
}

void put_dot_under_mouse(Window* wp, Line* lp) {
  wp->dot_line = lp;
  wp->dot_offset = int16_t(offset_at_column(wp, lp, ed->xpos));
  wp->flags |= WF_MOVE;
}
