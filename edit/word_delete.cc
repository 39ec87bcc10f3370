/*
 * Deletes words by measuring first: the dot walks over the text while size counts the characters
 * passed, then returns to its start, and a single line_delete removes the whole stretch. Nothing
 * is deleted until the walk has succeeded.
 */
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/kill_rule.h"
#include "edit/motion_commands.h"
#include "edit/word_commands.h"

namespace {

bool forward_once() { return forward_character(FALSE, 1) == TRUE; }
bool back_once() { return backward_character(FALSE, 1) == TRUE; }

bool at_line_end() {
  Window* wp = ed->current_window;
  return wp->dot_offset == wp->dot_line->used;
}

bool on_blank() {
  Window* wp = ed->current_window;
  if (at_line_end()) return false;
  uint8_t c = wp->dot_line->text()[wp->dot_offset];
  return c == ' ' || c == '\t';
}

// The dot as it was when a word command started; the text has not changed
// since, so the line is still there.
struct SavedDot {
  // The initialisers capture the dot on declaration, so a SavedDot must be declared before the
  // first step.
  Line* line = ed->current_window->dot_line;
  int16_t offset = ed->current_window->dot_offset;
  void restore() const {
    ed->current_window->dot_line = line;
    ed->current_window->dot_offset = offset;
  }
};

}  // namespace

int delete_next_word(int, int16_t n) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  begin_kill();
  SavedDot start;
  int32_t size = 0;
  auto forward = [&size] {
    if (!forward_once()) return false;
    ++size;
    return true;
  };
  while (!in_word())
    if (!forward()) return FALSE;
  // In "foo  bar" with the dot on the f, 0 takes just the 3 letters, while 1 also takes the two
  // blanks and so deletes 5 characters.
  if (n == 0) {
    while (in_word())
      if (!forward()) return FALSE;
  } else {
    while (n-- > 0) {
      while (at_line_end())
        if (!forward()) return FALSE;
      while (in_word())
        if (!forward()) return FALSE;
      // n is already counted down here, so this crosses to another word only if one is still to
      // come.
      if (n > 0)
        while (!in_word())
          if (!forward()) return FALSE;
    }
    while ((at_line_end() || on_blank()) && forward()) {
    }
  }
  start.restore();
  return line_delete(size, true);
}

int delete_previous_word(int, int16_t n) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (n <= 0) return FALSE;
  begin_kill();
  SavedDot start;
  if (!back_once()) return FALSE;
  int32_t size = 0;
  bool reached_start = false;
  while (n-- > 0 && !reached_start) {
    while (!in_word()) {
      if (!back_once()) return FALSE;
      ++size;
    }
    while (in_word()) {
      // Counting before the step includes the buffer's very first character, from which back_once
      // fails.
      ++size;
      if (!back_once()) {
        reached_start = true;
        break;
      }
    }
  }
  if (!reached_start && !forward_once()) return FALSE;
  // The deletion is measured from the original dot, so the dot must be back there first.
  start.restore();
  return line_delete(-size, true);
}
