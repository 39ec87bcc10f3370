/*
 * Fills buffers and converts between line indexes and Line pointers. A buffer's lines form a ring
 * closed by its header, so walks start after the header and end on meeting it again.
 */
#include "tests/core/text_fixture.h"

void set_lines(std::initializer_list<const char*> lines) {
  Buffer* bp = ed->current_buffer;
  bp->flags &= uint8_t(~BF_CHANGED);
  buffer_clear(bp);
  for (const char* s : lines) buffer_append_line(bp, s);
  put_dot(0, 0);
}

Line* line_at(int i) {
  Line* header = ed->current_buffer->header;
  if (i < 0) return header;
  Line* lp = header->next;
  while (i-- > 0) lp = lp->next;
  return lp;
}

int line_index(Line* lp, Buffer* bp) {
  if (!bp) bp = ed->current_buffer;
  if (lp == bp->header) return -1;
  int i = 0;
  for (Line* at = bp->header->next; at != bp->header; at = at->next, ++i)
    if (at == lp) return i;
  return -2;
}

std::vector<std::string> buffer_lines(Buffer* bp) {
  std::vector<std::string> lines;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next)
    lines.emplace_back(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  return lines;
}

Window* window_at(int n) {
  Window* wp = ed->window_list;
  while (n-- > 0) wp = wp->next;
  return wp;
}

void put_dot(int line, int offset) {
  ed->current_window->dot_line = line_at(line);
  ed->current_window->dot_offset = int16_t(offset);
}
