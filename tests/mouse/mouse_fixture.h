#pragma once
// The mouse tests' fixture: a fresh 25 x 80 editor whose "main" buffer is
// given lines (set_lines, tests/support/buffer_lines.h), and mouse events
// delivered as the PC driver delivers them: the byte sequence 0, mouse
// flag, column, row, event character, read as a key and run through its
// binding, the screen brought up to date first as the command loop does.
#include <gtest/gtest.h>

#include "core/editor.h"
#include "mouse/mouse_commands.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/test_editor.h"

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    mouse_attach();  // as start-up does
  }
};

// One mouse event at display (row, col): 'a'/'b' left press/release,
// 'e'/'f' right, 'c'/'d' middle, 'g'/'h' the wheel, upper case with Shift.
// The status of what the key ran.
int mouse_event(char event, int row, int col);
// A press and its release, and the status of the release.
int left_drag(int from_row, int from_col, int to_row, int to_col);
int right_drag(int from_row, int from_col, int to_row, int to_col);
