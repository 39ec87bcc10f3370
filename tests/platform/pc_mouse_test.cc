/*
 * Moves the headless mouse and checks the event that poll_mouse makes of each button change.
 * poll_mouse tells whether it queued one, and event_at then takes its five bytes through get_char,
 * so a poll that succeeds is followed by one event_at before the next poll.
 */
#include <tuple>

#include "tests/platform/pc_fixture.h"

namespace {

using PcMouse = PcDriverTest;

// The event character poll_mouse queued, after checking the rest of the
// sequence: 0, the mouse flag, column, row.
int event_at(int row, int col) {
  EXPECT_EQ(ed->term.get_char(), 0);
  EXPECT_EQ(ed->term.get_char(), 0x10);
  EXPECT_EQ(ed->term.get_char(), col);
  EXPECT_EQ(ed->term.get_char(), row);
  return ed->term.get_char();
}

TEST_F(PcMouse, EachButtonChangeHasItsCharacter) {
  using host::MOUSE_LEFT, host::MOUSE_RIGHT, host::MOUSE_MIDDLE, host::SHIFT_LEFT,
      host::SHIFT_RIGHT, host::SHIFT_CTRL;
  // Each row starts from the buttons the row before left down, so the presses and releases must
  // stay in pairs. Shift gives the capital and Ctrl the control code, a becoming 1; with both held
  // Shift wins, as the B shows.
  struct Case {
    uint8_t buttons, shift;
    int character;
  } cases[] = {
      {MOUSE_LEFT, 0, 'a'},           {0, 0, 'b'},
      {MOUSE_RIGHT, 0, 'e'},          {0, 0, 'f'},
      {MOUSE_MIDDLE, 0, 'c'},         {0, 0, 'd'},
      {MOUSE_RIGHT, SHIFT_LEFT, 'E'}, {0, SHIFT_LEFT, 'F'},
      {MOUSE_LEFT, SHIFT_RIGHT, 'A'}, {0, SHIFT_RIGHT | SHIFT_CTRL, 'B'},
      {MOUSE_LEFT, SHIFT_CTRL, 1},    {0, SHIFT_CTRL, 2},
      {MOUSE_MIDDLE, SHIFT_CTRL, 3},  {0, SHIFT_CTRL, 4},
  };
  for (const Case& c : cases) {
    console->move_mouse(6, 9, c.buttons, c.shift);
    ASSERT_TRUE(poll_mouse());
    EXPECT_EQ(event_at(6, 9), c.character) << int(c.buttons) << " shift " << int(c.shift);
  }
}

TEST_F(PcMouse, EachWheelNotchIsAKeyAtThePointer) {
  // Up, down with Shift, up with Ctrl; a held button does not repeat.
  console->type_bytes("\x1b[<0;8;5M\x1b[<64;8;5M\x1b[<69;9;6M\x1b[<80;10;7M");
  ASSERT_TRUE(poll_mouse());
  EXPECT_EQ(event_at(4, 7), 'a');
  for (auto [row, col, character] : {std::tuple{4, 7, 'g'}, {5, 8, 'H'}, {6, 9, '\x07'}}) {
    ASSERT_TRUE(poll_mouse());
    EXPECT_EQ(event_at(row, col), character);
  }
  EXPECT_FALSE(poll_mouse());
}

TEST_F(PcMouse, OnlyTheLowestOfSeveralChangedButtonsIsReported) {
  // Left is the lower of the two, so one event with a is all this double press gives.
  console->move_mouse(2, 3, host::MOUSE_LEFT | host::MOUSE_RIGHT);
  ASSERT_TRUE(poll_mouse());
  EXPECT_EQ(event_at(2, 3), 'a');
  console->move_mouse(2, 4, host::MOUSE_LEFT | host::MOUSE_RIGHT);
  EXPECT_FALSE(poll_mouse());  // the right press was taken in with the left
  console->move_mouse(2, 5, host::MOUSE_RIGHT);
  ASSERT_TRUE(poll_mouse());
  EXPECT_EQ(event_at(2, 5), 'b');
}

TEST_F(PcMouse, MovingWithoutAButtonChangeIsNoEvent) {
  console->move_mouse(10, 10, 0);
  EXPECT_FALSE(poll_mouse());
  EXPECT_FALSE(poll_mouse());  // nothing queued at all
}

TEST_F(PcMouse, FortyColumnModesHalveThePixelColumn) {
  ASSERT_TRUE(ed->term.set_resolution("CGA40"));
  // The mouse driver counts 640 pixels across in either width. Column 30 of 40 is pixel 480, which
  // at 8 pixels a cell would read as column 60.
  console->move_mouse(4, 30, host::MOUSE_LEFT);
  ASSERT_TRUE(poll_mouse());
  EXPECT_EQ(event_at(4, 30), 'a');
}

}  // namespace
