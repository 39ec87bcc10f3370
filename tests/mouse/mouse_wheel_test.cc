// Mouse keys without a binding: the wheel scrolls the window under the
// pointer; other events are ignored without a beep.
#include <string>
#include <vector>

#include "command/bindings.h"
#include "command/key_names.h"
#include "core/window_commands.h"
#include "display/update.h"
#include "tests/mouse/mouse_fixture.h"
#include "tests/support/test_terminal.h"

namespace {

using MouseWheel = MouseTest;

void sixty_lines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.push_back("line " + std::to_string(i));
  set_lines(lines);
}

TEST_F(MouseWheel, TheWheelScrollsThreeLinesAndKeepsTheDotInView) {
  sixty_lines();
  update(true);
  EXPECT_EQ(mouse_event('h', 5, 5), TRUE);
  EXPECT_EQ(ed->current_window->top_line, line_at(3));
  EXPECT_EQ(dot_line_index(), 14);  // the first line went out of view: the middle row
  EXPECT_EQ(mouse_event('h', 5, 5), TRUE);
  EXPECT_EQ(ed->current_window->top_line, line_at(6));
  EXPECT_EQ(dot_line_index(), 14);  // still in view: it stays
  EXPECT_EQ(mouse_event('g', 5, 5), TRUE);
  EXPECT_EQ(mouse_event('g', 5, 5), TRUE);
  EXPECT_EQ(mouse_event('g', 5, 5), TRUE);  // at the top already
  EXPECT_EQ(ed->current_window->top_line, line_at(0));
  EXPECT_EQ(dot_line_index(), 14);
}

TEST_F(MouseWheel, TheWindowUnderThePointerScrollsAndTheCurrentOneStays) {
  sixty_lines();
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);  // the top window stays current
  Window* top = ed->window_list;
  Window* bottom = top->next;
  update(true);
  Line* top_shows = top->top_line;
  EXPECT_EQ(mouse_event('h', 15, 0), TRUE);
  EXPECT_EQ(bottom->top_line, lines_forward(top_shows, ed->current_buffer->header, 3));
  EXPECT_EQ(top->top_line, top_shows);
  EXPECT_EQ(ed->current_window, top);
  EXPECT_EQ(ed->current_buffer, top->buffer);
  EXPECT_EQ(mouse_event('h', 24, 0), FALSE);  // the message line
  ed->term.cols = 40;                          // a narrower screen
  EXPECT_EQ(mouse_event('h', 15, 40), FALSE);  // beside it
  EXPECT_EQ(bottom->top_line, lines_forward(top_shows, ed->current_buffer->header, 3));
}

TEST_F(MouseWheel, EventsWithoutMeaningAreIgnoredQuietly) {
  set_lines({"one"});
  for (char event : {'c', 'd', 'A', 'B', 'F', 'G', char(1), char(8)}) {
    EXPECT_EQ(mouse_event(event, 0, 2), FALSE) << int(event);
  }
  EXPECT_EQ(test_screen().beeps, 0);
  EXPECT_STREQ(ed->last_message, "");
  EXPECT_EQ(dot_offset(), 0);
}

TEST_F(MouseWheel, ShiftAndCtrlVariantsRunWhatTheyAreBoundTo) {
  set_lines({"first", "second"});
  ASSERT_EQ(set_binding(key_name_to_code("MSA"), mouse_move_down, nullptr), TRUE);
  ASSERT_EQ(set_binding(key_name_to_code("MS^A"), mouse_move_down, nullptr), TRUE);
  EXPECT_EQ(mouse_event('A', 1, 3), TRUE);  // Shift
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 3);
  EXPECT_EQ(mouse_event(char(1), 0, 2), TRUE);  // Ctrl: ^A once read
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 2);
  // Bound, the wheel does what its binding says instead.
  ASSERT_EQ(set_binding(KF_MOUSE | 'h', mouse_move_down, nullptr), TRUE);
  EXPECT_EQ(mouse_event('h', 1, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(ed->current_window->top_line, line_at(0));
}

}  // namespace
