// The right button: a press sets the mark, a release elsewhere copies the
// region, a click in place yanks, a press where the last event was kills;
// on a mode line it deletes the window, on the message line the screen.
#include "command/command_loop.h"
#include "core/line_commands.h"
#include "core/window_commands.h"
#include "tests/mouse/mouse_fixture.h"

namespace {

using MouseRegion = MouseTest;

TEST_F(MouseRegion, ADragCopiesTheRegionItMarks) {
  set_lines({"alpha beta", "gamma delta"});
  EXPECT_EQ(right_drag(0, 6, 1, 5), TRUE);
  EXPECT_EQ(kill_text(), "beta\rgamma");
  EXPECT_STREQ(ed->last_message, "[region copied]");
  EXPECT_EQ(ed->current_window->mark_line[0], line_at(0));
  EXPECT_EQ(ed->current_window->mark_offset[0], 6);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 5);
  EXPECT_EQ(line_text(0), "alpha beta");  // copied, not cut
}

TEST_F(MouseRegion, AClickInPlaceYanksAndASecondPressThereCutsItAgain) {
  set_lines({"alpha beta", "gamma"});
  right_drag(0, 6, 0, 10);
  ASSERT_EQ(kill_text(), "beta");
  EXPECT_EQ(right_drag(1, 0, 1, 0), TRUE);
  EXPECT_EQ(line_text(1), "betagamma");
  EXPECT_EQ(mouse_event('e', 1, 0), TRUE);
  EXPECT_EQ(line_text(1), "gamma");
  EXPECT_EQ(kill_text(), "beta");
  EXPECT_EQ(mouse_event('f', 1, 0), TRUE);  // its release starts the count again
  EXPECT_EQ(ed->mouse_clicks, 0);
  EXPECT_EQ(line_text(1), "gamma");
}

TEST_F(MouseRegion, APressWhereACopyEndedCutsWithoutAddingToTheCopy) {
  set_lines({"alpha beta"});
  right_drag(0, 0 + 2, 0, 5);
  ASSERT_EQ(kill_text(), "pha");
  ASSERT_TRUE(ed->last_command_flags & CF_KILL);
  EXPECT_EQ(mouse_event('e', 0, 5), TRUE);
  EXPECT_EQ(line_text(0), "al beta");
  EXPECT_EQ(kill_text(), "pha");
}

TEST_F(MouseRegion, AReleaseInAnotherWindowOnlyMovesThere) {
  set_lines({"one", "two"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* top = ed->window_list;
  Window* bottom = top->next;
  ed->current_window = top;
  EXPECT_EQ(right_drag(0, 1, 13, 2), TRUE);
  EXPECT_EQ(ed->current_window, bottom);
  EXPECT_EQ(bottom->dot_line, line_at(1));
  EXPECT_EQ(bottom->dot_offset, 2);
  EXPECT_EQ(ed->kill_head, nullptr);  // nothing copied
  EXPECT_TRUE(top->flags & WF_MODE);
}

TEST_F(MouseRegion, ARightClickOnAModeLineDeletesItsWindow) {
  set_lines({"one"});
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  ASSERT_EQ(right_drag(11, 10, 5, 10), TRUE);
  EXPECT_EQ(ed->window_list->next, nullptr);
  EXPECT_EQ(ed->window_list->rows, 23);
}

TEST_F(MouseRegion, ARightClickOnTheMessageLineOfTheOnlyScreenLeaves) {
  set_lines({"one"});
  EXPECT_EQ(right_drag(24, 3, 24, 40), TRUE);
  EXPECT_TRUE(ed->exit_requested);
}

TEST_F(MouseRegion, ReleasedOffTheMessageLineNothingHappens) {
  set_lines({"one"});
  EXPECT_EQ(right_drag(24, 3, 10, 3), TRUE);
  EXPECT_FALSE(ed->exit_requested);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 0);
}

}  // namespace
