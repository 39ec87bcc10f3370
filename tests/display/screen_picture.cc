/*
 * Turns the recorded screen into strings that tests compare or print, and fills a buffer for them
 * to show.
 */
#include "tests/display/screen_picture.h"

#include <cstdio>

#include "tests/support/test_editor.h"

std::vector<std::string> screen_rows(int first, int count) {
  std::vector<std::string> rows;
  for (int r = first; r < first + count; ++r) {
    std::string s = test_row(r);
    // A blank row gives npos, and npos + 1 wraps to 0, so the whole string goes.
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

void load_lines(const std::vector<std::string>& lines) {
  set_lines(lines);
  ed->current_window->flags |= WF_MODE;
}
