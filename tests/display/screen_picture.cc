/*
 * Reads the recorded screen back as trimmed strings and puts text and dot into the current buffer
 * and window. The setters only change state and raise window flags, so a test must call update()
 * before the screen shows the result.
 */
#include "tests/display/screen_picture.h"

#include <cstdio>

#include "core/line.h"
#include "tests/support/test_editor.h"

std::vector<std::string> screen_rows(int first, int count) {
  std::vector<std::string> rows;
  for (int r = first; r < first + count; ++r) {
    std::string s = test_row(r);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    rows.push_back(s);
  }
  return rows;
}

void print_screen() {
  std::printf("{\n");
  for (const std::string& row : screen_rows(0, test_screen().rows))
    std::printf("    \"%s\",\n", row.c_str());
  std::printf("}\n");
}

// An index equal to the number of lines gives the header, which stands for the end of the text.
Line* nth_line(int index) {
  Line* lp = ed->current_buffer->header->next;
  while (index-- > 0) lp = lp->next;
  return lp;
}

void load_lines(const std::vector<std::string>& lines) {
  for (const std::string& s : lines) buffer_append_line(ed->current_buffer, s.c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = ed->current_buffer->header->next;
  wp->dot_offset = 0;
  wp->flags |= WF_HARD | WF_MODE;
}

void put_dot(int line, int offset) {
  Window* wp = ed->current_window;
  wp->dot_line = nth_line(line);
  wp->dot_offset = int16_t(offset);
  wp->flags |= WF_MOVE;
}
