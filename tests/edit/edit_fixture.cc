/*
 * Loads text into the current buffer and converts between line pointers and indexes, with the
 * buffer's header standing for index -1.
 */
#include "tests/edit/edit_fixture.h"

#include "core/line.h"

void set_text(const std::string& text) {
  Buffer* bp = ed->current_buffer;
  // Cleared here so that buffer_clear() meets an unchanged buffer, and again below because loading
  // must not count as a change.
  bp->flags &= uint8_t(~BF_CHANGED);
  buffer_clear(bp);
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    // On the last piece end is npos, and substr() cuts the huge length at the end of the text.
    // "x\n" gives two lines, the second empty, and "" gives one empty line.
    buffer_append_line(bp, text.substr(start, end - start).c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  bp->flags &= uint8_t(~BF_CHANGED);
  // Old marks would still point at lines of the replaced text.
  for (Line*& mark : ed->current_window->mark_line) mark = nullptr;
  ed->current_window->top_line = bp->header->next;
  put_dot(0, 0);
}

Line* line_at(int index) {
  Line* header = ed->current_buffer->header;
  if (index < 0) return header;
  Line* lp = header->next;
  while (index-- > 0) lp = lp->next;
  return lp;
}

int line_index(const Line* lp) {
  Line* header = ed->current_buffer->header;
  int i = 0;
  for (Line* at = header->next; at != header; at = at->next, ++i)
    if (at == lp) return i;
  return -1;
}

void put_dot(int line, int offset) {
  ed->current_window->dot_line = line_at(line);
  ed->current_window->dot_offset = int16_t(offset);
}

void put_mark(int line, int offset) {
  ed->current_window->mark_line[0] = line_at(line);
  ed->current_window->mark_offset[0] = int16_t(offset);
}

int dot_line_index() { return line_index(ed->current_window->dot_line); }
int dot_offset() { return ed->current_window->dot_offset; }

std::string kill_text() {
  std::string s;
  for (KillChunk* kp = ed->kill_head; kp; kp = kp->next) {
    // Only the first chunk has skipped bytes and only the last is partly filled; a lone chunk is
    // both.
    int from = kp == ed->kill_head ? ed->kill_skip : 0;
    int to = kp == ed->kill_tail ? ed->kill_used : KILL_CHUNK_SIZE;
    s.append(reinterpret_cast<const char*>(kp->bytes) + from, size_t(to - from));
  }
  return s;
}
