/*
 * Deletes, splits and resizes the windows that divide the screen from top to bottom. A window
 * covers its text rows from top_row on plus one row for its mode line, and rows given up by one
 * window go to a neighbour. Resizing moves top_line together with top_row, so that the text stays
 * at the same place on the display.
 */
#include <cstring>

#include "core/editor.h"
#include "core/memory.h"
#include "core/window_commands.h"
#include "display/message_line.h"

namespace {

// The editor and the first entry of screen_list both hold the head of the list; they must change
// together, or one would keep a window that is released or no longer first.
void set_window_list(Window* first) {
  ed->window_list = first;
  ed->screen_list->first_window = first;
}

void remove_window(Window* wp) {
  window_leave_buffer(wp);
  window_release(wp);
}

// Returns null for the first window. wp must be in the list, because the walk has no other end.
Window* window_above(Window* wp) {
  Window* above = ed->window_list;
  if (above == wp) return nullptr;
  while (above->next != wp) above = above->next;
  return above;
}

// The smallest a window may get: its mode line row counts as text when
// mode lines are off.
int usable_rows(const Window* wp) { return wp->rows + (ed->modeflag ? 0 : 1); }

void mark_resized(Window* a, Window* b) {
  a->flags |= WF_MODE | WF_HARD;
  b->flags |= WF_MODE | WF_HARD;
}

bool check_several_windows() {
  if (ed->window_list->next) return true;
  ml_write("Only one window");
  return false;
}

int impossible_change() {
  ml_write("Impossible change");
  return FALSE;
}

}  // namespace

int delete_other_windows(int, int16_t) {
  Window* current = ed->current_window;
  for (Window* wp = ed->window_list; wp;) {
    // Read before remove_window releases wp.
    Window* next = wp->next;
    if (wp != current) remove_window(wp);
    wp = next;
  }
  current->next = nullptr;
  set_window_list(current);
  // The window grows upward by top_row rows, so its first line moves back as many to leave the
  // visible text in place.
  current->top_line = lines_back(current->top_line, current->buffer->header, current->top_row);
  current->top_row = 0;
  current->rows = uint8_t(ed->term.last_row - 1);
  current->flags |= WF_MODE | WF_HARD;
  return TRUE;
}

int delete_window(int, int16_t) {
  Window* current = ed->current_window;
  if (!ed->window_list->next) {
    ml_write("Can not delete this window");
    return FALSE;
  }
  Window* heir = nullptr;
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    // The top window gives its rows to the one starting just below its mode line, any other to the
    // one whose mode line is just above. A top window of 10 rows looks for top_row 11.
    if (current->top_row == 0 ? wp->top_row == current->rows + 1
                              : wp->top_row + wp->rows == current->top_row - 1)
      heir = wp;
  }
  if (!heir) return FALSE;
  if (current->top_row == 0) heir->top_row = 0;
  heir->rows = uint8_t(heir->rows + current->rows + 1);
  Window* above = window_above(current);
  if (above)
    above->next = current->next;
  else
    set_window_list(current->next);
  remove_window(current);
  heir->flags |= WF_HARD;
  make_window_current(heir);
  return TRUE;
}

int split_current_window(int f, int16_t n) {
  Window* current = ed->current_window;
  if (current->rows < (ed->modeflag ? 3 : 2)) {
    ml_write("Cannot split a %d line window", current->rows);
    return FALSE;
  }
  Window* added = model_new<Window>();
  if (!added) {
    ml_write("%%Out of memory");
    return FALSE;
  }
  ++current->buffer->window_count;
  added->buffer = current->buffer;
  added->dot_line = current->dot_line;
  added->dot_offset = current->dot_offset;
  std::memcpy(added->mark_line, current->mark_line, sizeof added->mark_line);
  std::memcpy(added->mark_offset, current->mark_offset, sizeof added->mark_offset);
  added->first_column = current->first_column;
  added->fore_color = uint8_t(ed->global_fore);
  added->back_color = uint8_t(ed->global_back);

  Line* header = current->buffer->header;
  // One row goes to the new mode line: 10 rows split into 4 above and 5 below.
  int upper = (current->rows - 1) / 2;
  int lower = current->rows - upper - 1;
  int d = 0;
  for (Line* lp = current->top_line; lp != current->dot_line && lp != header; lp = lp->next) ++d;

  Line* top;
  // Without an argument the current window takes the half that holds the dot; argument 1 forces
  // the upper half, any other the lower.
  if ((!f && d <= upper) || (f && n == 1)) {
    // A dot at distance upper would fall on the new mode line, so the text moves up one line: with
    // upper 4, the dot goes from row 4 to row 3.
    top = d == upper ? lines_forward(current->top_line, header, 1) : current->top_line;
    added->next = current->next;
    current->next = added;
    added->top_row = uint8_t(current->top_row + upper + 1);
    added->rows = uint8_t(lower);
    current->rows = uint8_t(upper);
  } else {
    top = lines_forward(current->top_line, header, upper + 1);
    Window* above = window_above(current);
    added->next = current;
    if (above)
      above->next = added;
    else
      set_window_list(added);
    added->top_row = current->top_row;
    added->rows = uint8_t(upper);
    current->top_row = uint8_t(current->top_row + upper + 1);
    current->rows = uint8_t(lower);
  }
  current->top_line = added->top_line = top;
  mark_resized(current, added);
  return TRUE;
}

namespace {

int shrink_by(int n);

// Counts are int so that negating the smallest 16-bit argument cannot wrap.
int grow_by(int n) {
  if (n < 0) return shrink_by(-n);
  if (!check_several_windows()) return FALSE;
  Window* current = ed->current_window;
  Window* below = current->next;
  Window* partner = below ? below : window_above(current);
  // The partner must keep one usable row: from 5 rows with mode lines on, 4 can be taken but 5 are
  // refused.
  if (usable_rows(partner) <= n) return impossible_change();
  if (below) {
    partner->top_line = lines_forward(partner->top_line, partner->buffer->header, n);
    partner->top_row = uint8_t(partner->top_row + n);
  } else {
    current->top_line = lines_back(current->top_line, current->buffer->header, n);
    current->top_row = uint8_t(current->top_row - n);
  }
  current->rows = uint8_t(current->rows + n);
  partner->rows = uint8_t(partner->rows - n);
  mark_resized(current, partner);
  return TRUE;
}

int shrink_by(int n) {
  if (n < 0) return grow_by(-n);
  if (!check_several_windows()) return FALSE;
  Window* current = ed->current_window;
  Window* below = current->next;
  Window* partner = below ? below : window_above(current);
  if (usable_rows(current) <= n) return impossible_change();
  if (below) {
    partner->top_line = lines_back(partner->top_line, partner->buffer->header, n);
    partner->top_row = uint8_t(partner->top_row - n);
  } else {
    current->top_line = lines_forward(current->top_line, current->buffer->header, n);
    current->top_row = uint8_t(current->top_row + n);
  }
  current->rows = uint8_t(current->rows - n);
  partner->rows = uint8_t(partner->rows + n);
  mark_resized(current, partner);
  return TRUE;
}

}  // namespace

int grow_window(int, int16_t n) { return grow_by(n); }
int shrink_window(int, int16_t n) { return shrink_by(n); }

int resize_window(int f, int16_t n) {
  if (!f) return TRUE;
  int rows = ed->current_window->rows;
  // An unchanged size returns before grow_by, which would complain about a single window.
  if (n == rows) return TRUE;
  return grow_by(n - rows);
}
