/*
 * Moves the current window's dot by characters or lines, or to the ends of a line, the screen or
 * the buffer. Lines form a ring closed by the buffer's header, and the dot may rest on the header
 * as the position after the last line. Forward and backward helpers hand negative counts to each
 * other, and vertical moves share a goal column in the editor state.
 */
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/motion_commands.h"

// Counts are int so that negating the smallest 16-bit argument cannot wrap.
static int move_backward(int n);

// A line break counts as one character: from offset 1 of a 2-byte line, three steps reach offset
// 2, the next line's start, then its offset 1. On FALSE the steps already made stand.
static int move_forward(int n) {
  if (n < 0) return move_backward(-n);
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  while (n-- > 0) {
    if (wp->dot_offset < wp->dot_line->used) {
      ++wp->dot_offset;
      continue;
    }
    if (wp->dot_line == header) return FALSE;
    wp->dot_line = wp->dot_line->next;
    wp->dot_offset = 0;
    wp->flags |= WF_MOVE;
  }
  return TRUE;
}

static int move_backward(int n) {
  if (n < 0) return move_forward(-n);
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  while (n-- > 0) {
    if (wp->dot_offset > 0) {
      --wp->dot_offset;
      continue;
    }
    // The first line is the one whose prev is the header; going further would wrap round to the
    // end of the buffer.
    if (wp->dot_line->prev == header) return FALSE;
    wp->dot_line = wp->dot_line->prev;
    wp->dot_offset = wp->dot_line->used;
    wp->flags |= WF_MOVE;
  }
  return TRUE;
}

int forward_character(int, int16_t n) { return move_forward(n); }
int backward_character(int, int16_t n) { return move_backward(n); }

int beginning_of_line(int, int16_t) {
  ed->current_window->dot_offset = 0;
  return TRUE;
}

int end_of_line(int, int16_t) {
  Window* wp = ed->current_window;
  wp->dot_offset = wp->dot_line->used;
  return TRUE;
}

// Vertical motion keeps one goal column while it follows vertical motion.
static void take_goal_column() {
  // This must run before the dot moves, while the column is still the one to keep.
  if (!(ed->last_command_flags & CF_VMOVE)) ed->goal_column = current_column(false);
  ed->this_command_flags |= CF_VMOVE;
}

static int lines_up(int n);

static int lines_down(int n) {
  if (n < 0) return lines_up(-n);
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  // Returning before take_goal_column leaves the goal column and CF_VMOVE untouched by a refused
  // move.
  if (wp->dot_line == header) return FALSE;
  take_goal_column();
  wp->dot_line = lines_forward(wp->dot_line, header, n);
  wp->dot_offset = int16_t(goal_offset(wp->dot_line));
  wp->flags |= WF_MOVE;
  return TRUE;
}

static int lines_up(int n) {
  if (n < 0) return lines_down(-n);
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  if (wp->dot_line->prev == header) return FALSE;
  take_goal_column();
  wp->dot_line = lines_back(wp->dot_line, header, n);
  wp->dot_offset = int16_t(goal_offset(wp->dot_line));
  wp->flags |= WF_MOVE;
  return TRUE;
}

int next_line(int, int16_t n) { return lines_down(n); }
int previous_line(int, int16_t n) { return lines_up(n); }

int beginning_of_file(int, int16_t) {
  Window* wp = ed->current_window;
  wp->dot_line = wp->buffer->header->next;
  wp->dot_offset = 0;
  wp->flags |= WF_MOVE;
  return TRUE;
}

int end_of_file(int, int16_t) {
  Window* wp = ed->current_window;
  wp->dot_line = wp->buffer->header;
  wp->dot_offset = 0;
  wp->flags |= WF_MOVE;
  return TRUE;
}

int beginning_of_screen(int, int16_t) {
  Window* wp = ed->current_window;
  wp->dot_line = wp->top_line;
  wp->dot_offset = 0;
  wp->flags |= WF_HARD;
  return TRUE;
}

int end_of_screen(int, int16_t) {
  Window* wp = ed->current_window;
  // The top line is itself the first row, so a 24-row window needs 23 steps.
  wp->dot_line = lines_forward(wp->top_line, wp->buffer->header, wp->rows - 1);
  wp->dot_offset = 0;
  wp->flags |= WF_HARD;
  return TRUE;
}
