/*
 * Steps a line and offset pair through the current buffer, whose lines form a ring closed by the
 * header. A cursor starts at the dot and moves independently until put_dot writes it back.
 */
#include "edit/text_cursor.h"

#include "core/editor.h"

namespace {

Line* header() { return ed->current_buffer->header; }

}  // namespace

TextCursor TextCursor::at_dot() {
  return {ed->current_window->dot_line, ed->current_window->dot_offset};
}

void TextCursor::put_dot() const {
  ed->current_window->dot_line = line;
  ed->current_window->dot_offset = int16_t(offset);
}

int TextCursor::char_here() const { return offset == line->used ? 13 : line->text()[offset]; }

bool TextCursor::at_buffer_start() const {
  return offset == 0 && line->prev == header();
}

bool TextCursor::at_buffer_end() const {
  return line == header() || (offset == line->used && line->next == header());
}

bool TextCursor::back() {
  if (at_buffer_start()) return false;
  if (offset > 0) {
    --offset;
  } else {
    line = line->prev;
    offset = line->used;
  }
  return true;
}

bool TextCursor::forward() {
  if (line == header()) return false;
  if (offset < line->used) {
    ++offset;
  } else {
    // From the end of the last line this lands on the header at offset 0, where the next call
    // returns false.
    line = line->next;
    offset = 0;
  }
  return true;
}
