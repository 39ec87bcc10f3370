/*
 * Carries out the commands that redraw, select, scroll and remember windows. They change the
 * editor state and set window flags, leaving the drawing to the next update. Selection walks the
 * singly linked window list and wraps at both ends; the commands that scroll another window use it
 * to step away and back.
 */
#include "core/window_commands.h"

#include "core/editor.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"

int redraw_display(int f, int16_t n) {
  Window* wp = ed->current_window;
  // Rows count from 1 at the top or -1 at the bottom, so 3 asks for row index 2; 0 makes reframe
  // centre the dot.
  wp->force_row = f ? int8_t(n & 0xff) : 0;
  wp->flags |= WF_FORCE;
  return TRUE;
}

int clear_and_redraw(int f, int16_t n) {
  if (f) return redraw_display(FALSE, n);
  ed->screen_garbage = true;
  // Carries the previous command's flags forward, so that a redraw does not break a run of
  // commands that depends on them.
  ed->this_command_flags = ed->last_command_flags;
  return TRUE;
}

int next_window(int f, int16_t n) {
  Window* target;
  if (f) {
    int count = window_total();
    // Negative numbers count from the end: with 3 windows, -1 becomes 3 and -3 becomes 1.
    if (n < 0) n = int16_t(count + 1 + n);
    if (n < 1 || n > count) {
      ml_write("Window number out of range");
      return FALSE;
    }
    target = ed->window_list;
    while (--n > 0) target = target->next;
  } else {
    target = ed->current_window->next ? ed->current_window->next : ed->window_list;
  }
  make_window_current(target);
  return TRUE;
}

int previous_window(int f, int16_t n) {
  if (f) return next_window(f, int16_t(-n));
  Window* target = ed->window_list;
  if (target == ed->current_window) {
    while (target->next) target = target->next;
  } else {
    while (target->next != ed->current_window) target = target->next;
  }
  make_window_current(target);
  return TRUE;
}

// The count is int so that negating the smallest 16-bit argument cannot wrap.
static int scroll_window(int n) {
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  Line* top = n > 0 ? lines_back(wp->top_line, header, n) : lines_forward(wp->top_line, header, -n);
  wp->top_line = top;
  wp->flags |= WF_HARD;
  // The end of the buffer takes a row of its own, so a dot there that the
  // window still shows stays put.
  Line* lp = top;
  for (int i = 0; i < wp->rows; ++i, lp = lp->next) {
    if (lp == wp->dot_line) return TRUE;
    if (lp == header) break;
  }
  wp->dot_line = lines_forward(top, header, wp->rows / 2);
  wp->dot_offset = 0;
  return TRUE;
}

int move_window_up(int, int16_t n) { return scroll_window(n); }
int move_window_down(int, int16_t n) { return scroll_window(-n); }

int scroll_next_up(int f, int16_t n) {
  // With a single window both steps stay on it, so it pages itself.
  next_window(FALSE, 1);
  previous_page(f, n);
  return previous_window(FALSE, 1);
}

int scroll_next_down(int f, int16_t n) {
  next_window(FALSE, 1);
  next_page(f, n);
  return previous_window(FALSE, 1);
}

int save_window(int, int16_t) {
  ed->saved_window = ed->current_window;
  return TRUE;
}

int restore_window(int, int16_t) {
  // The saved pointer is only compared with listed windows, since its window may have been deleted
  // meanwhile.
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp == ed->saved_window) {
      make_window_current(wp);
      return TRUE;
    }
  ml_write("[No such window exists]");
  return FALSE;
}
