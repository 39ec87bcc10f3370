/*
 * Puts test text into the current buffer and turns line pointers into indexes and strings and
 * back. Lines are found by walking the ring from header->next until the header comes round again.
 * set_text only splits its text and leaves the writing to set_lines, which also resets the windows
 * on the buffer. Functions that use ed need a started editor.
 */
#include "tests/support/buffer_lines.h"

#include "core/line.h"

void set_lines(const std::vector<std::string>& lines) {
  Buffer* bp = ed->current_buffer;
  bp->flags &= uint8_t(~BF_CHANGED);  // so that clearing asks nothing
  buffer_clear(bp);
  for (const std::string& line : lines) buffer_append_bytes(bp, line.data(), int(line.size()));
  // Cleared again after the appends, so that the new text itself does not count as a change.
  bp->flags &= uint8_t(~BF_CHANGED);
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (wp->buffer != bp) continue;
    // The clear drops the lines these pointers led to, so every window on the buffer needs new
    // ones; with no lines given, header->next is the header itself.
    wp->top_line = wp->dot_line = bp->header->next;
    wp->dot_offset = 0;
    for (Line*& mark : wp->mark_line) mark = nullptr;
    wp->flags |= WF_HARD;
  }
}

void set_lines(std::initializer_list<const char*> lines) {
  set_lines(std::vector<std::string>(lines.begin(), lines.end()));
}

void set_text(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    // For the last piece end is npos, and substr cuts the huge length to what is left. "a\n" gives
    // "a" and an empty line.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  set_lines(lines);
}

std::string buffer_text(const Buffer* bp) {
  if (!bp) bp = ed->current_buffer;
  std::string s;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next) {
    if (lp != bp->header->next) s += '\n';
    s.append(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  }
  return s;
}

std::vector<std::string> buffer_lines(const Buffer* bp) {
  std::vector<std::string> lines;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next)
    lines.emplace_back(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  return lines;
}

std::vector<std::string> buffer_lines(const char* name) {
  const Buffer* bp = buffer_find(name, false, 0);
  return bp ? buffer_lines(bp) : std::vector<std::string>{};
}

Line* line_at(int index) {
  Line* header = ed->current_buffer->header;
  if (index < 0) return header;
  // An index equal to the number of lines also reaches the header; a larger one goes round the
  // ring to the first lines again.
  Line* lp = header->next;
  while (index-- > 0) lp = lp->next;
  return lp;
}

int line_index(const Line* lp, const Buffer* bp) {
  if (!bp) bp = ed->current_buffer;
  if (lp == bp->header) return -1;
  int i = 0;
  for (const Line* at = bp->header->next; at != bp->header; at = at->next, ++i)
    if (at == lp) return i;
  return -2;
}

std::string line_text(int index) {
  const Line* lp = line_at(index);
  return std::string(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
}

void put_dot(int line, int offset) {
  Window* wp = ed->current_window;
  wp->dot_line = line_at(line);
  wp->dot_offset = int16_t(offset);
  wp->flags |= WF_MOVE;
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
    // The text starts kill_skip bytes into the first chunk and ends at kill_used in the last;
    // chunks between them count as full. When head and tail are one chunk, both limits apply to
    // it.
    int from = kp == ed->kill_head ? ed->kill_skip : 0;
    int to = kp == ed->kill_tail ? ed->kill_used : KILL_CHUNK_SIZE;
    s.append(reinterpret_cast<const char*>(kp->bytes) + from, size_t(to - from));
  }
  return s;
}
