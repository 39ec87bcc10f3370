/*
 * Moves the dot by words and changes the case of words, all through one-character steps and the
 * in_word test at the dot. A line end counts as a non-word position, so no word runs across lines.
 * When a step fails at the buffer's edge the command returns FALSE and leaves the dot, and the
 * case changes made so far, as they are.
 */
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/char_class.h"
#include "edit/motion_commands.h"
#include "edit/word_chars.h"
#include "edit/word_commands.h"

namespace {

bool forward_once() { return forward_character(FALSE, 1) == TRUE; }
bool back_once() { return backward_character(FALSE, 1) == TRUE; }

uint8_t* byte_at_dot() {
  Window* wp = ed->current_window;
  return wp->dot_line->text() + wp->dot_offset;
}

// The scan overshoots to the position before the word, hence the last step forward. In "x ab cd"
// with the dot at offset 5, it goes back to 4, over the word to 1, then forward to 2.
int words_backward(int32_t n) {
  if (!back_once()) return FALSE;
  while (n-- > 0) {
    while (!in_word())
      if (!back_once()) return FALSE;
    while (in_word())
      if (!back_once()) return FALSE;
  }
  return forward_character(FALSE, 1);
}

int words_forward(int32_t n) {
  while (n-- > 0) {
    while (in_word())
      if (!forward_once()) return FALSE;
    while (!in_word())
      if (!forward_once()) return FALSE;
  }
  return TRUE;
}

// The case commands' frame: convert(byte, first) for every byte of the next
// n words, first telling whether the byte starts its word.
template <typename Convert>
int change_word_case(int16_t n, Convert convert) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  while (n-- > 0) {
    while (!in_word())
      if (!forward_once()) return FALSE;
    bool first = true;
    while (in_word()) {
      uint8_t* byte = byte_at_dot();
      int changed = convert(*byte, first);
      // A byte that already has the wanted case is not written, and line_changed is not called for
      // it.
      if (changed != *byte) {
        Window* wp = ed->current_window;
        line_set_byte(wp->dot_line, wp->dot_offset, changed);
        line_changed(WF_HARD);
      }
      first = false;
      if (!forward_once()) return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

int in_word() {
  Window* wp = ed->current_window;
  if (wp->dot_offset == wp->dot_line->used) return FALSE;
  return is_word_char(*byte_at_dot()) ? TRUE : FALSE;
}

// The count is widened before it is negated, since -32768 becomes 32768, which an int16_t cannot
// hold.
int previous_word(int, int16_t n) { return n < 0 ? words_forward(-int32_t(n)) : words_backward(n); }
int next_word(int, int16_t n) { return n < 0 ? words_backward(-int32_t(n)) : words_forward(n); }

int end_of_word(int, int16_t n) {
  if (n < 0) return words_backward(-int32_t(n));
  // The two scans run in the opposite order to words_forward, so the dot ends just past a word
  // instead of on the next one's start.
  while (n-- > 0) {
    while (!in_word())
      if (!forward_once()) return FALSE;
    while (in_word())
      if (!forward_once()) return FALSE;
  }
  return TRUE;
}

int case_word_upper(int, int16_t n) {
  return change_word_case(n, [](int c, bool) { return is_lower(c) ? int(to_upper(c)) : c; });
}

int case_word_lower(int, int16_t n) {
  return change_word_case(n, [](int c, bool) { return is_upper(c) ? int(to_lower(c)) : c; });
}

int case_word_capitalize(int, int16_t n) {
  return change_word_case(n, [](int c, bool first) {
    if (first) return is_lower(c) ? int(to_upper(c)) : c;
    return is_upper(c) ? int(to_lower(c)) : c;
  });
}
