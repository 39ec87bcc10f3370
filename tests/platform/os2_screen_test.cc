/*
 * Follows the editor's output into the driver's logical video buffer and from there to the visible
 * screen. Writing and erasing change the buffer and widen a dirty range; a flush shows that range,
 * empties it and places the cursor. The tests read both sides, so they can tell what was written
 * from what was shown. Others cover the colour rules, clipping of a moved area, and the size and
 * signal settings made at open.
 */
#include "core/window_commands.h"
#include "tests/platform/os2_fixture.h"

namespace {

using Os2Screen = Os2DriverTest;

TEST_F(Os2Screen, OpenTakesTheDisplaySizeAndIgnoresBreakSignals) {
  start(30, 100);
  EXPECT_EQ(ed->term.last_row, 29);
  EXPECT_EQ(ed->term.cols, 100);
  EXPECT_EQ(ed->term.ext_margin, 10);
  EXPECT_STREQ(ed->sres, "30");
  EXPECT_TRUE(ed->term_has_reverse);
  EXPECT_EQ(os2::signal_action(os2::SIG_CTRLC), os2::SIGA_IGNORE);
  EXPECT_EQ(os2::signal_action(os2::SIG_CTRLBREAK), os2::SIGA_IGNORE);
  EXPECT_FALSE(console->blink());  // attribute bit 7 is a bright background
}

// The size is cut to 128 rows and 140 columns, whatever the terminal offers.
TEST_F(Os2Screen, AHugeTerminalGivesTheLargestScreenTheTablesHold) {
  start(200, 300);
  EXPECT_EQ(ed->term.last_row, 127);
  EXPECT_EQ(ed->term.cols, 140);
}

TEST_F(Os2Screen, NothingIsShownBeforeFlush) {
  os2_set_output_pos(3, 5);
  put("ab");
  EXPECT_EQ(cell(3, 5)[0], 'a');
  EXPECT_EQ(shown(3, 5).ch, ' ');
  ed->term.flush();
  EXPECT_EQ(shown(3, 5).ch, 'a');
  EXPECT_EQ(shown(3, 6).ch, 'b');
}

TEST_F(Os2Screen, FlushShowsExactlyTheDirtyRangeAndPutsTheCursorAtTheOutput) {
  const int cols = display_cols();
  os2_set_output_pos(3, 5);
  put("ab");
  os2_set_output_pos(1, 0);
  put("z");
  // The range is one span of cell numbers with both ends included: 80 for row 1, column 0, up to
  // 246 for row 3, column 6. Cells between the two writes belong to it as well.
  EXPECT_EQ(os2_driver().dirty_low, 1 * cols);
  EXPECT_EQ(os2_driver().dirty_high, 3 * cols + 6);

  // Cells changed behind the driver's back, outside the range, stay hidden.
  os2_driver().screen_buffer[2 * (3 * cols + 7)] = 'Q';
  os2_driver().screen_buffer[2 * (0 * cols + 79)] = 'Q';
  ed->term.flush();
  EXPECT_EQ(shown(1, 0).ch, 'z');
  EXPECT_EQ(shown(3, 6).ch, 'b');
  EXPECT_EQ(shown(3, 7).ch, ' ');
  EXPECT_EQ(shown(0, 79).ch, ' ');
  // An empty range has its low end above its high end.
  EXPECT_GT(os2_driver().dirty_low, os2_driver().dirty_high);
  EXPECT_EQ(console->cursor_row(), 1);
  EXPECT_EQ(console->cursor_col(), 1);

  int presents = console->presents();
  ed->term.flush();
  EXPECT_EQ(console->presents(), presents);  // an empty range shows nothing
}

// Backspace blanks the cell it moves to. Here 'b' and 'a' are erased, two more backspaces do
// nothing at column 0, and 'c' lands there.
TEST_F(Os2Screen, PutCharSkipsLineEndsAndBacksUpNoFurtherThanColumnZero) {
  os2_set_output_pos(2, 0);
  put("a\r\nb");
  EXPECT_EQ(cell(2, 0)[0], 'a');
  EXPECT_EQ(cell(2, 1)[0], 'b');
  put("\b\b\b\bc");
  EXPECT_EQ(cell(2, 0)[0], 'c');
  EXPECT_EQ(cell(2, 1)[0], ' ');
}

TEST_F(Os2Screen, ColourRulesForNormalAndReverseAttributes) {
  struct Case {
    // Editor colours have red and blue swapped against the PC attribute, so bits 0 and 2 change
    // places: 1 becomes 4, 14 becomes 11 and 9 becomes 12. Thus 9 on 2 is 2Ch; reversed it would
    // be C2h, and clearing bit 7 leaves 42h.
    int fore, back;
    uint8_t normal, reverse;
  } cases[] = {
      {7, 0, 0x07, 0x70},
      {15, 4, 0x1F, 0x71},  // bright foreground: bit 7 of the reverse attribute cleared
      {1, 14, 0xB4, 0x4B},
      {9, 2, 0x2C, 0x42},
  };
  for (const Case& c : cases) {
    ed->term.set_fore(c.fore);
    ed->term.set_back(c.back);
    EXPECT_EQ(os2_driver().normal_attr, c.normal) << c.fore << " on " << c.back;
    EXPECT_EQ(os2_driver().reverse_attr, c.reverse) << c.fore << " on " << c.back;
  }
  os2_set_output_pos(0, 0);
  put("n");
  ed->term.set_reverse(true);
  put("r");
  EXPECT_EQ(cell(0, 0)[1], 0x2C);
  EXPECT_EQ(cell(0, 1)[1], 0x42);
}

TEST_F(Os2Screen, AMonochromeDisplayKeepsGreyOnBlack) {
  os2_driver().monochrome = true;
  ed->term.set_fore(14);
  ed->term.set_back(4);
  EXPECT_EQ(os2_driver().normal_attr, 0x07);
  EXPECT_EQ(os2_driver().reverse_attr, 0x70);
  ed->global_back = 4;
  ed->term.move(0, 0);
  ed->term.erase_eop();
  // The erase would take its background from the global colour, which a monochrome display must
  // ignore too.
  EXPECT_EQ(cell(0, 0)[1], 0x07);
}

TEST_F(Os2Screen, ErasesFillTheirPartInTheirColours) {
  ed->term.set_fore(14);
  ed->term.set_back(4);
  os2_set_output_pos(2, 0);
  put("keep");
  ed->term.move(2, 2);
  ed->term.erase_eol();
  EXPECT_EQ(cell(2, 1)[0], 'e');
  EXPECT_EQ(cell(2, 2)[0], ' ');
  // Erasing to the end of the line uses the terminal's current colours: 14 on 4 becomes 1Bh.
  EXPECT_EQ(cell(2, 79)[1], 0x1B);
  EXPECT_EQ(os2_driver().out_col, 2);  // the output position stays

  ed->global_fore = 15;
  ed->global_back = 1;
  ed->term.move(0, 0);
  ed->term.erase_eop();
  // Erasing to the end of the page uses the global colours instead: 15 on 1 becomes 4Fh.
  EXPECT_EQ(cell(0, 0)[1], 0x4F);
  EXPECT_EQ(cell(24, 79)[1], 0x4F);

  ed->desk_color = 2;
  ed->term.clear_desk();
  EXPECT_EQ(cell(24, 79)[1], 0x2F);
}

TEST_F(Os2Screen, AMovedAreaShowsAtItsOriginAndIsClippedToTheDisplay) {
  // The area is 10 rows by 40 columns with its origin at row 20, column 50. It would reach row 29
  // and column 89, so only rows 20 to 24 and columns 50 to 79 are on the display.
  ASSERT_EQ(change_screen_size(TRUE, 10), TRUE);
  ASSERT_EQ(change_screen_width(TRUE, 40), TRUE);
  ASSERT_EQ(change_screen_row(TRUE, 20), TRUE);
  ASSERT_EQ(change_screen_column(TRUE, 50), TRUE);
  os2_driver().screen_buffer[2 * (25 * 80)] = 'U';  // first byte past the display
  os2_driver().screen_buffer[2 * (21 * 80 + 5)] = 'L';  // left of the area, a row down
  ed->term.move(0, 0);
  ed->term.erase_eop();
  os2_set_output_pos(0, 0);
  put("x");
  // Row 4, column 29 of the area is the display's last cell. The 'y' fits there, while the 'z'
  // would fall on cell 2000, where the 'U' is.
  os2_set_output_pos(4, 29);
  put("yz");
  EXPECT_EQ(cell(20, 50)[0], 'x');
  EXPECT_EQ(cell(24, 79)[0], 'y');
  EXPECT_EQ(cell(20, 49)[0], ' ');
  EXPECT_EQ(os2_driver().screen_buffer[2 * (25 * 80)], 'U');
  // Area columns 80 to 89 of row 20 would otherwise land on columns 0 to 9 of row 21.
  EXPECT_EQ(cell(21, 5)[0], 'L');  // the area's right part does not wrap around
  EXPECT_LT(os2_driver().dirty_high, 25 * 80);

  ed->term.clear_desk();  // the whole display, outside the area too
  EXPECT_EQ(cell(0, 0)[0], ' ');
  EXPECT_EQ(cell(20, 50)[0], ' ');
}

TEST_F(Os2Screen, BeepSoundsTheConsoleBell) {
  ed->term.beep();
  EXPECT_EQ(console->beeps(), 1);
}

}  // namespace
