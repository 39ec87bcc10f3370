/*
 * Reads and sets the dot, steps positions over the ring of lines, and supplies the case fold for
 * compares. Both the fold and the buffer ends are taken from the current buffer at the time of the
 * call.
 */
#include "search/scan_position.h"

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "edit/char_class.h"

ScanPosition dot_position() {
  return {ed->current_window->dot_line, ed->current_window->dot_offset};
}

void set_dot(const ScanPosition& pos) {
  Window* wp = ed->current_window;
  wp->dot_line = pos.line;
  wp->dot_offset = static_cast<int16_t>(pos.offset);
  wp->flags |= WF_MOVE;
}

int next_char(ScanPosition& pos, int direction) {
  if (direction == FORWARD) {
    int c = char_at(pos);
    if (pos.offset >= pos.line->used) {
      pos.line = pos.line->next;
      pos.offset = 0;
    } else {
      ++pos.offset;
    }
    return c;
  }
  if (pos.offset == 0) {
    // Stepping back from offset 0 lands on the previous line's end, so the character returned
    // below is 13.
    pos.line = pos.line->prev;
    pos.offset = pos.line->used;
  } else {
    --pos.offset;
  }
  return char_at(pos);
}

bool at_buffer_boundary(const ScanPosition& pos, int direction) {
  const Line* header = ed->current_buffer->header;
  if (direction == FORWARD)
    return pos.line == header || (pos.offset >= pos.line->used && pos.line->next == header);
  // In an empty buffer the header is its own neighbour, so this holds there too.
  return pos.offset == 0 && pos.line->prev == header;
}

static int fold_char(int c, bool exact) {
  return !exact && is_lower(c) ? swap_case(c) : c;
}

int chars_equal(int buffer_char, int pattern_char) {
  bool exact = (ed->current_buffer->modes & MD_EXACT) != 0;
  // The masks keep a character above 127 from comparing as negative when it arrives sign-extended.
  return fold_char(buffer_char & 0xFF, exact) == fold_char(pattern_char & 0xFF, exact);
}

CaseFold current_case_fold() {
  bool exact = (ed->current_buffer->modes & MD_EXACT) != 0;
  CaseFold table;
  for (int c = 0; c < 256; ++c) table.fold[c] = static_cast<uint8_t>(fold_char(c, exact));
  return table;
}
