/*
 * Deletes text around the dot, swaps neighbouring bytes and inserts a key literally. The deletions
 * all end in line_delete: going backward, the dot is first walked back over the text, while a kill
 * works out a signed byte count in which a line break is one byte. Where the text is to be kept,
 * begin_kill runs first, so that kills in a row collect together.
 */
#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/kill_rule.h"
#include "edit/motion_commands.h"

namespace {

bool in_view_mode() { return ed->current_buffer->modes & MD_VIEW; }

int delete_forward(int f, int32_t n);

// Counts are taken as 32-bit so that negating the most negative argument
// cannot overflow.
int delete_backward(int f, int32_t n) {
  if (n < 0) return delete_forward(f, -n);
  if (in_view_mode()) return refuse_in_view_mode();
  if (f) begin_kill();
  int status = TRUE;
  // backward_character takes a 16-bit count, so 32768 (from an argument of -32768) goes as 32000
  // and then 768. A failed move returns before anything is deleted.
  for (int32_t left = n; left > 0 && status == TRUE; left -= 32000)
    status = backward_character(f, int16_t(left < 32000 ? left : 32000));
  if (status != TRUE) return status;
  return line_delete(n, f);
}

int delete_forward(int f, int32_t n) {
  if (n < 0) return delete_backward(f, -n);
  if (in_view_mode()) return refuse_in_view_mode();
  if (f) begin_kill();
  return line_delete(n, f);
}

// The bytes kill-to-end-of-line takes for an argument, negative when they
// lie before the dot; FALSE when the buffer ends first.
int kill_extent(int f, int16_t n, int32_t* extent) {
  Window* wp = ed->current_window;
  Line* header = ed->current_buffer->header;
  Line* lp = wp->dot_line;
  int offset = wp->dot_offset;
  if (!f) {
    *extent = offset == lp->used ? 1 : lp->used - offset;
  } else if (n == 0) {
    *extent = -offset;
  } else if (n > 0) {
    if (lp == header) return FALSE;
    *extent = lp->used - offset + 1;
    Line* next = lp->next;
    // The dot's line is already counted. From offset 2 of a 5-byte line with 4 bytes on the next,
    // n = 2 gives 4 + 5 = 9.
    for (int i = 1; i < n; ++i, next = next->next) {
      if (next == header) return FALSE;
      *extent += next->used + 1;
    }
  } else {
    *extent = -offset;
    for (int i = 0; i < -int32_t(n); ++i) {
      lp = lp->prev;
      if (lp == header) return FALSE;
      *extent -= lp->used + 1;
    }
  }
  return TRUE;
}

}  // namespace

int delete_next_character(int f, int16_t n) { return delete_forward(f, n); }
int delete_previous_character(int f, int16_t n) { return delete_backward(f, n); }

int kill_to_end_of_line(int f, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  begin_kill();
  int32_t extent;
  if (kill_extent(f, n, &extent) != TRUE) return FALSE;
  return line_delete(extent, true);
}

int transpose_characters(int, int16_t) {
  if (in_view_mode()) return refuse_in_view_mode();
  Window* wp = ed->current_window;
  Line* lp = wp->dot_line;
  // At the line's end the last two bytes swap: "abc" with the dot at 3 becomes "acb".
  int at = wp->dot_offset == lp->used ? lp->used - 1 : wp->dot_offset;
  if (at < 1) return FALSE;
  uint8_t before = lp->text()[at - 1];
  line_set_byte(lp, at - 1, lp->text()[at]);
  line_set_byte(lp, at, before);
  line_changed(WF_EDIT);
  return TRUE;
}

int quote_character(int, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  // Read before the count is tested, so a zero or negative count still consumes the key.
  KeyCode key = next_raw_key();
  if (n < 0) return FALSE;
  if (n == 0) return TRUE;
  return line_insert(n, key & 0xFF);
}
