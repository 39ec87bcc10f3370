/*
 * Checks both ends of the virtual screen's life: the rows must exist before the terminal is
 * opened, and tidying up must leave a blank message line.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/message_line.h"
#include "display/virtual_screen.h"
#include "tests/support/test_editor.h"

namespace {

// Kept outside the test so that the lambda used as the open call can set it without a capture.
bool rows_at_open = false;

// A driver's open may set the display mode and redraw at once.
TEST(VirtualScreen, RowsExistWhenTheDriverOpens) {
  Terminal t = test_terminal(25, 80);
  t.open = [] { rows_at_open = ed->virtual_rows != nullptr; };
  editor_new(t);
  vt_init();
  EXPECT_TRUE(rows_at_open);
  // The last cell of the largest allowed screen must already be blank.
  EXPECT_EQ(virtual_row(t.max_row - 1).text[t.max_cols - 1], ' ');
  EXPECT_EQ(virtual_row(0).req_fore, 7);
}

TEST(VirtualScreen, TidyLeavesAnEmptyMessageLineWithTheCursorAtItsStart) {
  start_test_editor(25, 80);
  ml_write("goodbye");
  vt_tidy();
  EXPECT_EQ(test_row(24), std::string(80, ' '));
  EXPECT_EQ(test_screen().cursor_row, 24);
  EXPECT_EQ(test_screen().cursor_col, 0);
}

}  // namespace
