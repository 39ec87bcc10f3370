/*
 * Rewrites stored line pointers and offsets after a text change. Each function walks the windows
 * and gives each_position a rule that alters line and offset by reference, leaving positions on
 * other lines alone. Freeing a line visits unshown buffers as well.
 */
#include "core/position_fixup.h"

namespace {

// Applies rule(line, offset) to the dot and marks of a window.
template <typename Rule>
void each_position(Window* wp, Rule rule) {
  rule(wp->dot_line, wp->dot_offset, true);
  for (int i = 0; i < NUM_MARKS; ++i) rule(wp->mark_line[i], wp->mark_offset[i], false);
}

}  // namespace

void fixup_insert(Line* from, Line* to, int p, int n) {
  for_each_window([&](Window* wp) {
    if (wp->top_line == from) wp->top_line = to;
    bool current = wp == ed->current_window;
    each_position(wp, [&](Line*& lp, int16_t& offset, bool is_dot) {
      if (lp != from) return;
      lp = to;
      // With p = 5 and n = 3, offset 6 becomes 9 in any window, but 5 becomes 8 only for the
      // current window's dot.
      if (offset > p || (is_dot && current)) offset = int16_t(offset + n);
    });
  });
}

void fixup_split(Line* from, Line* front, int p) {
  for_each_window([&](Window* wp) {
    if (wp->top_line == from) wp->top_line = front;
    each_position(wp, [&](Line*& lp, int16_t& offset, bool) {
      if (lp != from) return;
      // With p = 4, offset 3 stays 3 on the front line, and offset 4 becomes 0 on the rest.
      if (offset < p)
        lp = front;
      else
        offset = int16_t(offset - p);
    });
  });
}

void fixup_delete(Line* line, int p, int c) {
  for_each_window([&](Window* wp) {
    each_position(wp, [&](Line*& lp, int16_t& offset, bool) {
      if (lp != line) return;
      // Positions inside the removed range collapse to its start: p = 2 and c = 3 turn 7 into 4,
      // and 4 into 2.
      if (offset >= p + c)
        offset = int16_t(offset - c);
      else if (offset > p)
        offset = int16_t(p);
    });
  });
}

void fixup_join(Line* first, Line* second, Line* result, int first_used) {
  for_each_window([&](Window* wp) {
    if (wp->top_line == first || wp->top_line == second) wp->top_line = result;
    each_position(wp, [&](Line*& lp, int16_t& offset, bool) {
      // With first_used = 10, offset 2 on second becomes 12; offsets on first keep their value.
      if (lp == second) {
        lp = result;
        offset = int16_t(offset + first_used);
      } else if (lp == first) {
        lp = result;
      }
    });
  });
}

void fixup_free(Line* line) {
  auto to_next = [&](Line*& lp, int16_t& offset) {
    if (lp != line) return;
    // The line's next pointer is read here, so this must run before the line is released.
    lp = line->next;
    offset = 0;
  };
  for_each_window([&](Window* wp) {
    if (wp->top_line == line) wp->top_line = line->next;
    each_position(wp, [&](Line*& lp, int16_t& offset, bool) { to_next(lp, offset); });
  });
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next) {
    // While a window shows the buffer, the live positions are the window's; window_leave_buffer
    // stores them here when the last one goes.
    if (bp->window_count != 0) continue;
    to_next(bp->dot_line, bp->dot_offset);
    for (int i = 0; i < NUM_MARKS; ++i) to_next(bp->mark_line[i], bp->mark_offset[i]);
  }
}
