// The left button: clicks place the dot and choose the window, drags move
// mode lines and text.
#include <string>

#include "core/window_commands.h"
#include "display/update.h"
#include "tests/mouse/mouse_fixture.h"
#include "tests/support/test_terminal.h"

namespace {

using MouseMove = MouseTest;

TEST_F(MouseMove, AClickPutsTheDotOnTheCharacterUnderThePointer) {
  set_lines({"first line", "second line", "third"});
  EXPECT_EQ(mouse_event('a', 1, 4), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 4);
  EXPECT_EQ(ed->xpos, 4);
  EXPECT_EQ(ed->ypos, 1);
  Line* top = ed->current_window->top_line;
  EXPECT_EQ(mouse_event('b', 1, 4), FALSE);  // the release of a click does nothing more
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 4);
  EXPECT_EQ(ed->current_window->top_line, top);
  EXPECT_EQ(test_screen().beeps, 0);
}

TEST_F(MouseMove, BelowTheTextOnlyTheRowAfterTheLastLineIsTheEnd) {
  set_lines({"one", "two"});
  mouse_event('a', 1, 2);
  mouse_event('a', 9, 0);  // further down: the dot stays
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 2);
  mouse_event('a', 2, 7);
  EXPECT_EQ(ed->current_window->dot_line, line_at(-1));
  EXPECT_EQ(dot_offset(), 0);
}

TEST_F(MouseMove, ClicksOnTheMessageLineOrOutsideChangeNothing) {
  set_lines({"one", "two"});
  mouse_event('a', 1, 1);
  for (int row : {24, 60}) {
    EXPECT_EQ(mouse_event('a', row, 3), FALSE);
    EXPECT_EQ(mouse_event('b', row, 3), FALSE);
    EXPECT_EQ(dot_line_index(), 1);
    EXPECT_EQ(dot_offset(), 1);
  }
  EXPECT_EQ(test_screen().beeps, 0);
  EXPECT_STREQ(ed->last_message, "");
}

TEST_F(MouseMove, AClickOnTheExtendedDotRowLandsOnTheCharacterShown) {
  std::string long_line;
  for (int i = 0; i < 120; ++i) long_line += char('a' + i % 26);
  set_lines({long_line, "short"});
  ed->hscroll = false;
  ed->current_window->dot_offset = 110;
  update(true);
  ASSERT_EQ(test_row(0)[0], '$');
  ASSERT_GT(ed->left_bound, 0);
  const int shown_from = ed->left_bound;
  const char shown = test_row(0)[20];
  mouse_event('a', 0, 20);
  EXPECT_EQ(dot_offset(), shown_from + 20);
  EXPECT_EQ(long_line[size_t(dot_offset())], shown);
}

TEST_F(MouseMove, AClickInAnotherWindowMakesItCurrent) {
  set_lines({"one", "two", "three"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* top = ed->window_list;
  Window* bottom = top->next;
  ed->current_window = top;
  update(true);
  EXPECT_EQ(mouse_event('a', 13, 2), TRUE);
  EXPECT_EQ(ed->current_window, bottom);
  EXPECT_EQ(ed->current_buffer, bottom->buffer);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 2);
  EXPECT_TRUE(top->flags & WF_MODE);
  EXPECT_TRUE(bottom->flags & WF_MODE);
  mouse_event('b', 13, 2);
  // A click on a mode line chooses its window without moving its dot.
  EXPECT_EQ(mouse_event('a', 11, 5), TRUE);
  EXPECT_EQ(ed->current_window, top);
  EXPECT_EQ(dot_line_index(), 0);
}

TEST_F(MouseMove, DraggingAModeLineUpShrinksItsWindowAndDownGrowsIt) {
  set_lines({"one"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);  // top: rows 0-10, mode line 11
  Window* top = ed->window_list;
  Window* bottom = top->next;
  ed->current_window = bottom;
  EXPECT_EQ(left_drag(11, 30, 9, 30), TRUE);
  EXPECT_EQ(top->rows, 9);
  EXPECT_EQ(bottom->top_row, 10);
  EXPECT_EQ(bottom->rows, 13);
  EXPECT_EQ(ed->current_window, top);
  EXPECT_EQ(left_drag(9, 30, 14, 30), TRUE);  // into the window below
  EXPECT_EQ(top->rows, 14);
  EXPECT_EQ(bottom->top_row, 15);
  EXPECT_EQ(bottom->rows, 8);
  // Down past the window below, or the bottom mode line up: nothing.
  EXPECT_EQ(left_drag(14, 30, 24, 30), FALSE);
  EXPECT_EQ(left_drag(23, 30, 20, 30), FALSE);
  EXPECT_EQ(top->rows, 14);
  EXPECT_EQ(bottom->rows, 8);
}

TEST_F(MouseMove, DraggingAModeLineSidewaysScrollsItsWindow) {
  set_lines({"one"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* top = ed->window_list;
  EXPECT_EQ(left_drag(11, 30, 11, 25), TRUE);
  EXPECT_EQ(top->first_column, 5);
  EXPECT_TRUE(top->flags & WF_HARD);
  EXPECT_EQ(left_drag(11, 20, 11, 40), TRUE);  // back right: not below column 0
  EXPECT_EQ(top->first_column, 0);
  // A diagonal drag moves the mode line only, unless $diagflag is on.
  EXPECT_EQ(left_drag(11, 30, 10, 25), TRUE);
  EXPECT_EQ(top->first_column, 0);
  EXPECT_EQ(top->rows, 10);
  ed->diagflag = true;
  EXPECT_EQ(left_drag(10, 30, 9, 25), TRUE);
  EXPECT_EQ(top->first_column, 5);
  EXPECT_EQ(top->rows, 9);
}

TEST_F(MouseMove, DraggedTextFollowsThePointer) {
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.push_back("line " + std::to_string(i));
  set_lines(lines);
  update(true);
  EXPECT_EQ(left_drag(10, 3, 7, 3), TRUE);  // up 3: the text moves up 3 lines
  EXPECT_EQ(ed->current_window->top_line, line_at(3));
  EXPECT_EQ(left_drag(2, 3, 4, 3), TRUE);  // down 2
  EXPECT_EQ(ed->current_window->top_line, line_at(1));
  EXPECT_EQ(left_drag(4, 10, 4, 4), TRUE);  // left 6: sideways
  EXPECT_EQ(ed->current_window->first_column, 6);
  EXPECT_EQ(ed->current_window->top_line, line_at(1));
  // Released on the mode line or outside the window: nothing.
  EXPECT_EQ(left_drag(4, 3, 23, 3), FALSE);
  EXPECT_EQ(left_drag(4, 3, 24, 3), FALSE);
  EXPECT_EQ(ed->current_window->top_line, line_at(1));
}

TEST_F(MouseMove, TextDraggedIntoAnotherWindowStaysPut) {
  set_lines({"one", "two", "three"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* top = ed->window_list;
  Line* top_line = top->top_line;
  EXPECT_EQ(left_drag(2, 1, 15, 1), FALSE);
  EXPECT_EQ(top->top_line, top_line);
  EXPECT_EQ(ed->current_window, top);
}

}  // namespace
