/*
 * Keeps numbered marks for each window as a line pointer and an offset, where a null line means
 * unset. Commands choose a mark from their argument, then copy or swap that pair with the dot;
 * those that read a mark check its line first.
 */
#include <utility>

#include "core/editor.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"

namespace {

// Without an argument mark 0; otherwise n modulo 10, taken non-negative so
// that a negative argument still names one of the ten marks.
int mark_number(int f, int16_t n) { return f ? (n % NUM_MARKS + NUM_MARKS) % NUM_MARKS : 0; }

int no_mark(int m) {
  ml_write("No mark %d in this window", m);
  return FALSE;
}

}  // namespace

int set_mark(int f, int16_t n) {
  Window* wp = ed->current_window;
  // With ten marks, argument -3 gives (-3 + 10) % 10, mark 7.
  int m = mark_number(f, n);
  wp->mark_line[m] = wp->dot_line;
  wp->mark_offset[m] = wp->dot_offset;
  ml_write("[Mark %d set]", m);
  return TRUE;
}

int remove_mark(int f, int16_t n) {
  Window* wp = ed->current_window;
  int m = mark_number(f, n);
  wp->mark_line[m] = nullptr;
  wp->mark_offset[m] = 0;
  ml_write("[Mark %d removed]", m);
  return TRUE;
}

int exchange_point_and_mark(int f, int16_t n) {
  Window* wp = ed->current_window;
  int m = mark_number(f, n);
  if (!wp->mark_line[m]) return no_mark(m);
  // Line and offset swap together, because an offset means nothing on another line.
  std::swap(wp->dot_line, wp->mark_line[m]);
  std::swap(wp->dot_offset, wp->mark_offset[m]);
  wp->flags |= WF_MOVE;
  return TRUE;
}

int goto_mark(int f, int16_t n) {
  Window* wp = ed->current_window;
  int m = mark_number(f, n);
  if (!wp->mark_line[m]) return no_mark(m);
  wp->dot_line = wp->mark_line[m];
  wp->dot_offset = wp->mark_offset[m];
  wp->flags |= WF_MOVE;
  return TRUE;
}
