#pragma once
// The mouse tests' fixture: a fresh 25 x 80 editor whose "main" buffer holds
// given lines, and mouse events delivered as the PC driver delivers them:
// the byte sequence 0, mouse flag, column, row, event character, read as a
// key and run through its binding, the screen brought up to date first as
// the command loop does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "mouse/mouse_commands.h"
#include "tests/support/test_editor.h"

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    mouse_attach();  // as start-up does
  }
};

// Replaces the current buffer's text and shows it from its first line with
// the dot there; the buffer counts as unchanged.
void set_lines(const std::vector<std::string>& lines);
Line* line_at(int index);  // -1: the header, the end of the buffer
int dot_line_index();      // of the current window; -1 at the end of the buffer
int dot_offset();
std::string kill_text();   // byte 13 for each line break
std::string line_text(int index);

// One mouse event at display (row, col): 'a'/'b' left press/release,
// 'e'/'f' right, 'c'/'d' middle, 'g'/'h' the wheel, upper case with Shift.
// The status of what the key ran.
int mouse_event(char event, int row, int col);
// A press and its release, and the status of the release.
int left_drag(int from_row, int from_col, int to_row, int to_col);
int right_drag(int from_row, int from_col, int to_row, int to_col);
