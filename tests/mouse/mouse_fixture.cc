#include "tests/mouse/mouse_fixture.h"

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/line.h"
#include "display/update.h"

void set_lines(const std::vector<std::string>& lines) {
  Buffer* bp = ed->current_buffer;
  buffer_clear(bp);
  for (const std::string& text : lines) buffer_append_line(bp, text.c_str());
  bp->flags &= uint8_t(~BF_CHANGED);
  Window* wp = ed->current_window;
  wp->top_line = bp->header->next;
  wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
  wp->flags |= WF_HARD;
}

Line* line_at(int index) {
  Line* header = ed->current_buffer->header;
  if (index < 0) return header;
  Line* lp = header->next;
  while (index-- > 0) lp = lp->next;
  return lp;
}

static int index_of(const Line* lp) {
  Line* header = ed->current_buffer->header;
  int i = 0;
  for (Line* at = header->next; at != header; at = at->next, ++i)
    if (at == lp) return i;
  return -1;
}

int dot_line_index() { return index_of(ed->current_window->dot_line); }
int dot_offset() { return ed->current_window->dot_offset; }

std::string line_text(int index) {
  const Line* lp = line_at(index);
  return std::string(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
}

std::string kill_text() {
  std::string s;
  for (KillChunk* kp = ed->kill_head; kp; kp = kp->next) {
    int from = kp == ed->kill_head ? ed->kill_skip : 0;
    int to = kp == ed->kill_tail ? ed->kill_used : KILL_CHUNK_SIZE;
    s.append(reinterpret_cast<const char*>(kp->bytes) + from, size_t(to - from));
  }
  return s;
}

int mouse_event(char event, int row, int col) {
  update(false);
  for (int byte : {0, 0x10, col, row, int(uint8_t(event))}) test_type_byte(byte);
  return run_command_key(read_key(), FALSE, 1);
}

int left_drag(int from_row, int from_col, int to_row, int to_col) {
  mouse_event('a', from_row, from_col);
  return mouse_event('b', to_row, to_col);
}

int right_drag(int from_row, int from_col, int to_row, int to_col) {
  mouse_event('e', from_row, from_col);
  return mouse_event('f', to_row, to_col);
}
