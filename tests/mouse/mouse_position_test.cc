#include "mouse/mouse_position.h"

#include "core/line.h"
#include "core/window_commands.h"
#include "tests/mouse/mouse_fixture.h"

namespace {

using MousePosition = MouseTest;

TEST_F(MousePosition, ColumnsCountAsTheDisplayShowsThem) {
  set_lines({"a\tb\x01" "c\x7f" "d", "plain"});
  ed->hardtab = 4;
  struct Case {
    int first_column, col, offset;
  } cases[] = {
      {0, 0, 0},  {0, 1, 1},  {0, 3, 1},  // the tab covers columns 1 to 3
      {0, 4, 2},  {0, 5, 3},  {0, 6, 3},  // ^A takes two columns
      {0, 7, 4},  {0, 8, 5},  {0, 9, 5},  // and so does ^?
      {0, 10, 6}, {0, 11, 7}, {0, 79, 7}, // past the end: the line's length
      {0, -3, 0}, {4, 0, 2},  {4, 3, 4},  // a window scrolled sideways
  };
  Window* wp = ed->current_window;
  for (const Case& c : cases) {
    wp->first_column = int16_t(c.first_column);
    EXPECT_EQ(offset_at_column(wp, line_at(0), c.col), c.offset)
        << "column " << c.col << " from " << c.first_column;
  }
}

TEST_F(MousePosition, RowsFindTheirWindowAndLine) {
  set_lines({"one", "two"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);  // rows 0-10, mode line 11; 12-22, 23
  Window* top = ed->window_list;
  Window* bottom = top->next;
  EXPECT_EQ(window_at_row(-1), nullptr);
  EXPECT_EQ(window_at_row(0), top);
  EXPECT_EQ(window_at_row(11), top);
  EXPECT_EQ(window_at_row(12), bottom);
  EXPECT_EQ(window_at_row(23), bottom);
  EXPECT_EQ(window_at_row(24), nullptr);  // the message line
  EXPECT_TRUE(is_mode_line_row(top, 11));
  EXPECT_FALSE(is_mode_line_row(top, 10));
  EXPECT_FALSE(is_mode_line_row(nullptr, 11));

  top->top_line = line_at(0);
  EXPECT_EQ(line_at_row(top, 0), line_at(0));
  EXPECT_EQ(line_at_row(top, 1), line_at(1));
  EXPECT_EQ(line_at_row(top, 2), line_at(-1));  // the end of the buffer
  EXPECT_EQ(line_at_row(top, 3), nullptr);
  EXPECT_EQ(line_at_row(top, 11), nullptr);  // the mode line
  EXPECT_EQ(line_at_row(bottom, 11), nullptr);

  ed->modeflag = false;  // the mode line's row shows text instead
  EXPECT_FALSE(is_mode_line_row(top, 11));
  top->top_line = line_at(-1);
  EXPECT_EQ(line_at_row(top, 0), line_at(-1));
  EXPECT_EQ(line_at_row(top, 1), nullptr);
}

}  // namespace
