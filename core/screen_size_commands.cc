/*
 * Changes the size and origin of the terminal area in use, checking each request against the
 * terminal's limits. Without a numeric argument, sizes go to their maximum and origins to zero. A
 * new height also refits the windows of the current screen. A change that takes effect raises
 * screen_garbage.
 */
#include "core/editor.h"
#include "core/window_commands.h"
#include "display/message_line.h"

namespace {

int out_of_range(const char* message) {
  ml_write(message);
  return FALSE;
}

void give_rows_up_to(Window* wp, int message_row) {
  // One row is left for the mode line: top_row 12 and message_row 24 give 11 rows, 12 to 22, with
  // the mode line on 23.
  wp->rows = uint8_t(message_row - wp->top_row - 1);
  wp->flags |= WF_MODE | WF_HARD;
}

void grow_layout(int message_row) {
  Window* bottom = ed->window_list;
  while (bottom->next) bottom = bottom->next;
  give_rows_up_to(bottom, message_row);
}

// Drops the windows that start below the new area and shortens the one that
// reaches past it.
void shrink_layout(int message_row) {
  Window* kept = nullptr;
  for (Window* wp = ed->window_list; wp;) {
    Window* next = wp->next;
    // kept is null only for the first window, so that one survives however small the area gets.
    if (kept && wp->top_row > message_row - 1) {
      kept->next = nullptr;
      window_leave_buffer(wp);
      // Moved to the surviving first window before the release, so it does not point at a freed
      // record.
      if (wp == ed->current_window) ed->current_window = ed->window_list;
      window_release(wp);
    } else {
      kept = wp;
      // With message_row 20, a window whose text ends on row 18 still fits, its mode line on 19;
      // one ending on 19 is shortened.
      if (wp->top_row + wp->rows - 1 >= message_row - 1) give_rows_up_to(wp, message_row);
    }
    wp = next;
  }
  ed->current_buffer = ed->current_window->buffer;
}

}  // namespace

int change_screen_size(int f, int16_t n) {
  Terminal& term = ed->term;
  if (!f) n = int16_t(term.max_row + 1);
  if (n < 3 || n > term.max_row + 1) return out_of_range("%%Screen size out of range");
  // The size counts the message line and rows start at 0, so 25 rows put the message line on row
  // 24.
  int message_row = n - 1;
  if (message_row == term.last_row) return TRUE;
  // The driver's open sets the size before start-up has made any window.
  if (ed->window_list) {
    if (message_row > term.last_row)
      grow_layout(message_row);
    else
      shrink_layout(message_row);
  }
  term.last_row = int16_t(message_row);
  ed->screen_garbage = true;
  return TRUE;
}

int change_screen_width(int f, int16_t n) {
  Terminal& term = ed->term;
  if (!f) n = term.max_cols;
  if (n < 10 || n > term.max_cols) return out_of_range("%%Screen width out of range");
  term.cols = n;
  term.ext_margin = int16_t(n / 10);
  // What is left between two margins: 80 columns give a margin of 8 and a scroll of 64.
  term.ext_scroll = int16_t(n - 2 * (n / 10));
  for (Window* wp = ed->window_list; wp; wp = wp->next) wp->flags |= WF_MODE | WF_HARD | WF_MOVE;
  ed->screen_garbage = true;
  return TRUE;
}

int change_screen_column(int f, int16_t n) {
  Terminal& term = ed->term;
  if (!f) n = 0;
  // The area must still fit at its new origin: max_cols 132 and cols 80 allow 0 to 52.
  if (n < 0 || n > term.max_cols - term.cols) return out_of_range("%%Column origin out of range");
  term.col_origin = n;
  ed->screen_garbage = true;
  return TRUE;
}

int change_screen_row(int f, int16_t n) {
  Terminal& term = ed->term;
  if (!f) n = 0;
  if (n < 0 || n > term.max_row - term.last_row) return out_of_range("%%Row origin out of range");
  term.row_origin = n;
  ed->screen_garbage = true;
  return TRUE;
}
