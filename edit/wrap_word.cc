#include "core/editor.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"
#include "edit/word_commands.h"

namespace {

bool on_blank() {
  Window* wp = ed->current_window;
  if (wp->dot_offset == wp->dot_line->used) return false;
  uint8_t c = wp->dot_line->text()[wp->dot_offset];
  return c == ' ' || c == '\t';
}

}  // namespace

int wrap_word(int, int16_t) {
  Window* wp = ed->current_window;
  if (backward_character(FALSE, 1) != TRUE) return FALSE;
  // Back to the blank before the word, without leaving the line; the byte
  // at offset 0 counts only when the scan starts on it.
  int32_t word_length = 0;
  bool blank_found = on_blank();
  while (!blank_found && wp->dot_offset > 0) {
    backward_character(FALSE, 1);
    ++word_length;
    blank_found = wp->dot_offset > 0 && on_blank();
  }
  if (!blank_found) {
    end_of_line(FALSE, 1);
    return line_newline();
  }
  if (delete_next_character(FALSE, 1) != TRUE || line_newline() != TRUE) return FALSE;
  for (int32_t i = 0; i < word_length; ++i)
    if (forward_character(FALSE, 1) != TRUE) return FALSE;
  if (wp->first_column != 0) {
    wp->first_column = 0;
    wp->flags |= WF_HARD | WF_MODE | WF_MOVE;
  }
  return TRUE;
}
