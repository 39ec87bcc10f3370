/*
 * Moves the dot by paragraphs in two stages: a character walk to the nearest word, then a line
 * scan to the boundary. Empty lines, the buffer's ends and lines led by a byte from paralead or
 * fmtlead bound a paragraph. The sign of the count picks the direction.
 */
#include <cstring>

#include "core/editor.h"
#include "edit/motion_commands.h"
#include "edit/word_commands.h"

namespace {

// A zero first byte counts as a member of either set, as the plain search
// of the set's text finds its terminator.
bool first_byte_in(const Line* lp, const char* set) {
  return lp->used > 0 && std::strchr(set, lp->text()[0]) != nullptr;
}

// Moves before testing, so it leaves even a word it starts in; false means the buffer ended first.
bool skip_forward_to_word() {
  bool moved;
  do moved = forward_character(FALSE, 1) == TRUE;
  while (moved && !in_word());
  return moved;
}

bool skip_backward_to_word() {
  bool moved;
  do moved = backward_character(FALSE, 1) == TRUE;
  while (moved && !in_word());
  return moved;
}

void paragraph_end() {
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  bool moved = skip_forward_to_word();
  wp->dot_offset = 0;
  // Scanning starts below the word's line, so that line's own lead byte cannot end the paragraph
  // at once.
  if (moved) wp->dot_line = wp->dot_line->next;
  while (wp->dot_line != header && wp->dot_line->used > 0 &&
         !first_byte_in(wp->dot_line, ed->paralead) && !first_byte_in(wp->dot_line, ed->fmtlead))
    wp->dot_line = wp->dot_line->next;
  skip_backward_to_word();
  wp->dot_offset = wp->dot_line->used;
}

void paragraph_start() {
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  skip_backward_to_word();
  wp->dot_offset = 0;
  while (wp->dot_line->prev != header && wp->dot_line->used > 0 &&
         !first_byte_in(wp->dot_line, ed->paralead) && !first_byte_in(wp->dot_line->prev, ed->fmtlead))
    wp->dot_line = wp->dot_line->prev;
  // The scan may have stopped on a blank line, so go forward to the first word.
  while (!in_word() && forward_character(FALSE, 1) == TRUE) {
  }
}

int move_paragraphs(int n) {
  for (int i = 0; i < n; ++i) paragraph_end();
  for (int i = 0; i > n; --i) paragraph_start();
  ed->current_window->flags |= WF_MOVE;
  return TRUE;
}

}  // namespace

int next_paragraph(int, int16_t n) { return move_paragraphs(n); }
int previous_paragraph(int, int16_t n) { return move_paragraphs(-n); }
