// Screens by mouse: the bottom-right corner resizes, the top-left corner
// moves, a right press there makes a new screen, a right click on the
// message line takes the screen off, a click on a screen behind selects it.
#include <string>
#include <vector>

#include "core/screen.h"
#include "tests/mouse/mouse_fixture.h"

namespace {

using MouseScreen = MouseTest;

std::vector<std::string> screen_names() {
  std::vector<std::string> names;
  for (Screen* sp = ed->screen_list; sp; sp = sp->next) names.push_back(sp->name);
  return names;
}

TEST_F(MouseScreen, DraggingTheBottomRightCornerResizesTheScreen) {
  EXPECT_EQ(left_drag(24, 79, 14, 49), TRUE);
  EXPECT_EQ(ed->term.last_row, 14);
  EXPECT_EQ(ed->term.cols, 50);
  EXPECT_EQ(ed->window_list->rows, 13);
  EXPECT_EQ(left_drag(14, 49, 19, 59), TRUE);  // and back out
  EXPECT_EQ(ed->term.last_row, 19);
  EXPECT_EQ(ed->term.cols, 60);
}

TEST_F(MouseScreen, TheResizeEventSetsTheSizeToThePointer) {
  EXPECT_EQ(mouse_event('1', 19, 59), TRUE);
  EXPECT_EQ(ed->term.last_row, 19);
  EXPECT_EQ(ed->term.cols, 60);
}

TEST_F(MouseScreen, DraggingTheTopLeftCornerMovesTheScreen) {
  left_drag(24, 79, 11, 39);  // a smaller screen, so there is room to move
  EXPECT_EQ(left_drag(0, 0, 3, 5), TRUE);
  EXPECT_EQ(ed->term.row_origin, 3);
  EXPECT_EQ(ed->term.col_origin, 5);
  // Its corner is now at display (3, 5): positions count from there.
  EXPECT_EQ(left_drag(3, 5, 4, 7), TRUE);
  EXPECT_EQ(ed->term.row_origin, 4);
  EXPECT_EQ(ed->term.col_origin, 7);
  mouse_event('a', 6, 9);
  EXPECT_EQ(ed->ypos, 2);
  EXPECT_EQ(ed->xpos, 2);
}

TEST_F(MouseScreen, ARightDragFromTheCornerMakesAScreenThere) {
  set_lines({"one", "two"});
  ed->current_window->dot_line = line_at(1);
  screen_create("SCREEN1", ed->current_buffer);  // a name already taken
  EXPECT_EQ(right_drag(0, 0, 5, 10), TRUE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"SCREEN0", "MAIN", "SCREEN1"}));
  EXPECT_EQ(ed->term.row_origin, 5);
  EXPECT_EQ(ed->term.col_origin, 10);
  EXPECT_EQ(ed->current_window->dot_line, line_at(1));  // at the dot it was made from
  EXPECT_EQ(right_drag(5, 10, 6, 12), TRUE);
  EXPECT_EQ(screen_names(),
            (std::vector<std::string>{"SCREEN2", "SCREEN0", "MAIN", "SCREEN1"}));
  EXPECT_EQ(ed->term.row_origin, 6);
  EXPECT_EQ(ed->term.col_origin, 12);
}

TEST_F(MouseScreen, ARightClickOnTheMessageLineTakesTheScreenOff) {
  right_drag(0, 0, 0, 0);
  ASSERT_EQ(screen_names(), (std::vector<std::string>{"SCREEN0", "MAIN"}));
  EXPECT_EQ(right_drag(24, 0, 24, 0), TRUE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"MAIN"}));
  EXPECT_EQ(ed->window_list, ed->screen_list->first_window);
  EXPECT_FALSE(ed->exit_requested);
}

TEST_F(MouseScreen, AClickOnAScreenBehindBringsItToTheFront) {
  set_lines({"one", "two", "three"});
  left_drag(24, 79, 11, 39);  // MAIN: rows 0-11, columns 0-39
  right_drag(0, 0, 12, 40);   // SCREEN0 of that size at (12, 40)
  ASSERT_EQ(screen_names(), (std::vector<std::string>{"SCREEN0", "MAIN"}));
  EXPECT_EQ(mouse_event('a', 2, 3), TRUE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"MAIN", "SCREEN0"}));
  EXPECT_EQ(dot_line_index(), 2);
  EXPECT_EQ(dot_offset(), 3);
  EXPECT_EQ(ed->term.row_origin, 0);
  EXPECT_EQ(mouse_event('a', 13, 41), TRUE);  // and back: positions from its corner
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"SCREEN0", "MAIN"}));
  EXPECT_EQ(ed->ypos, 1);
  EXPECT_EQ(ed->xpos, 1);
  EXPECT_EQ(dot_line_index(), 1);
  // Just right of MAIN is the desk, not MAIN: nothing there to click.
  EXPECT_EQ(mouse_event('a', 2, 40), FALSE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"SCREEN0", "MAIN"}));
}

}  // namespace
