/*
 * Draws through the terminal and write_row, then inspects the character and attribute bytes in
 * emulated video memory. Many tests first resize or move the screen area, fill memory with a
 * marker byte, draw, and then check both the cells that should change and the neighbours that
 * should not. Expected attributes also pin down which colours each operation uses: put_char and
 * erase_eop the global ones, erase_eol the chosen ones, clear_desk the desk colour. Resizing comes
 * before the fill because it may redraw the screen.
 */
#include <cstring>

#include "core/window_commands.h"
#include "tests/platform/pc_fixture.h"

namespace {

using PcScreen = PcDriverTest;

// A row is 80 cells of two bytes, 160 in all, so this covers 80 rows or 12800 bytes, though the
// 25-row mode uses only the first 4000.
constexpr int VIDEO_BYTES = 80 * 160;  // all of video memory a row address can reach
// Differs from the blanks and the text the tests look for, so a cell still holding it was not
// written.
constexpr uint8_t UNTOUCHED = 0x5A;

// write_row is given no length, so the text must be at least as long as the screen is wide. The
// default of 140 matches the widest screen set here, and the dots make padding distinct from
// erased blanks.
std::string row_text(const std::string& start, int cols = 140) {
  std::string s = start;
  s.resize(size_t(cols), '.');
  return s;
}

// The pointer is good only while the string lives and keeps its size, so callers hold the text in
// a variable.
const uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST_F(PcScreen, WriteRowColoursEveryCell) {
  // The low half of the attribute is the foreground, the high half the background, and reverse
  // swaps them. Editor colours have the red and blue bits the other way round from the adapter: 1
  // on 4 becomes 4 on 1, or 0x14, and 9 on 2 becomes 0x2C.
  struct Case {
    int fore, back;
    bool reverse;
    uint8_t attr;
  } cases[] = {
      {7, 0, false, 0x07},  {15, 0, false, 0x0F}, {1, 4, false, 0x14},
      {1, 4, true, 0x41},   {9, 2, false, 0x2C},  {11, 8, true, 0xE8},
  };
  std::string text = row_text("hello", 80);
  for (const Case& c : cases) {
    ed->term.set_reverse(c.reverse);
    write_row(3, bytes_of(text), c.fore, c.back);
    EXPECT_EQ(text_at(3, 0, 80), text);
    EXPECT_EQ(attr_at(3, 0), c.attr) << c.fore << " on " << c.back;
    EXPECT_EQ(attr_at(3, 79), c.attr) << c.fore << " on " << c.back;
  }
}

TEST_F(PcScreen, WriteRowOnMonoShowsOnlyNormalAndReverse) {
  ASSERT_TRUE(ed->term.set_resolution("MONO"));
  // A nonzero background counts as reversed, and the reverse flag flips that again, so 4 with
  // reverse is back to 0x07. The foreground of 14 has no effect.
  struct Case {
    int back;
    bool reverse;
    uint8_t attr;
  } cases[] = {{0, false, 0x07}, {0, true, 0x70}, {4, false, 0x70}, {4, true, 0x07}};
  std::string text = row_text("mono", 80);
  for (const Case& c : cases) {
    ed->term.set_reverse(c.reverse);
    write_row(1, bytes_of(text), 14, c.back);
    EXPECT_EQ(text_at(1, 0, 4, pc::MONO_VIDEO_SEG), "mono");
    EXPECT_EQ(attr_at(1, 0, pc::MONO_VIDEO_SEG), c.attr) << c.back << " " << c.reverse;
  }
}

TEST_F(PcScreen, OriginsShiftWriteRowMoveAndEraseEol) {
  ed->flicker = true;
  ASSERT_EQ(change_screen_row(TRUE, 2), TRUE);
  ASSERT_EQ(change_screen_column(TRUE, 5), TRUE);
  fill_video(UNTOUCHED, 0, VIDEO_BYTES);
  std::string text = row_text("abc", 80);
  write_row(0, bytes_of(text), 7, 0);
  EXPECT_EQ(text_at(2, 5, 3), "abc");
  EXPECT_EQ(cell(2, 4)[0], UNTOUCHED);
  // Starting at column 5, only 75 of the 80 characters fit on the row.
  EXPECT_EQ(text_at(2, 5, 75), text.substr(0, 75));
  EXPECT_EQ(cell(3, 0)[0], UNTOUCHED);  // the five cells that fall off stay off

  // The area now covers video columns 5 to 44. Position (4, 30) is video row 6, column 35, so the
  // erase blanks columns 35 to 44 and must leave 34 and 45 alone.
  ASSERT_EQ(change_screen_width(TRUE, 40), TRUE);
  ed->term.move(4, 30);
  ed->term.erase_eol();
  EXPECT_EQ(cell(6, 34)[0], UNTOUCHED);
  EXPECT_EQ(text_at(6, 35, 10), std::string(10, ' '));
  EXPECT_EQ(cell(6, 45)[0], UNTOUCHED);
}

TEST_F(PcScreen, WritesPastTheModeNeverLeaveIt) {
  // The screen is made larger than the 25 by 80 mode, so each call below aims partly or wholly
  // outside it.
  ASSERT_EQ(change_screen_size(TRUE, 80), TRUE);
  ASSERT_EQ(change_screen_width(TRUE, 140), TRUE);
  fill_video(UNTOUCHED, 0, VIDEO_BYTES);
  ed->term.erase_eop();
  std::string text = row_text("wide");
  // Row 24 is the telling one: without clipping, its column 80 would land on byte 4000, the first
  // byte checked below.
  write_row(24, bytes_of(text), 7, 0);
  write_row(60, bytes_of(text), 7, 0);
  ed->term.move(40, 0);
  ed->term.erase_eol();
  ed->term.put_char('x');
  ed->term.move(0, 100);
  ed->term.erase_eol();
  ed->term.put_char('y');

  EXPECT_EQ(text_at(24, 0, 80), text.substr(0, 80));
  // ASSERT stops at the first stray byte instead of reporting up to 8800 of them.
  for (int i = 25 * 160; i < VIDEO_BYTES; ++i)
    ASSERT_EQ(*pc::far_pointer(pc::COLOR_VIDEO_SEG, uint16_t(i)), UNTOUCHED) << "byte " << i;
}

TEST_F(PcScreen, PutCharUsesTheGlobalColoursAndStopsAtTheRightEdge) {
  ed->global_fore = 15;
  ed->global_back = 4;
  // These two settings must not show in the result: put_char takes 15 on 4 from the globals, which
  // gives 0x1F.
  ed->term.set_fore(2);
  ed->term.set_reverse(true);
  ASSERT_EQ(change_screen_size(TRUE, 20), TRUE);
  fill_video(UNTOUCHED, 0, 25 * 160);
  ed->term.move(19, 78);
  // Looping over a std::string leaves out the literal's closing zero, which would otherwise be
  // sent to put_char as well.
  for (char c : std::string("xyz")) ed->term.put_char(c);
  EXPECT_EQ(text_at(19, 78, 2), "xy");
  EXPECT_EQ(attr_at(19, 78), 0x1F);
  EXPECT_EQ(cell(20, 0)[0], UNTOUCHED);  // nothing wraps onto the next row
}

TEST_F(PcScreen, BackspaceBlanksTheCellToTheLeftButNotPastColumnZero) {
  ed->term.move(24, 0);
  ed->term.put_char('a');
  ed->term.put_char('b');
  ed->term.put_char(8);
  EXPECT_EQ(text_at(24, 0, 2), "a ");
  // The first of these backspaces blanks column 0 and the second finds nothing to its left. The
  // 'c' then lands in column 0, which shows the position did not go below zero.
  ed->term.put_char(8);
  ed->term.put_char(8);
  ed->term.put_char('c');
  EXPECT_EQ(text_at(24, 0, 2), "c ");
}

TEST_F(PcScreen, LineEndsGoToTheNextRowAndScrollUpAtTheBottom) {
  ed->term.set_fore(2);
  ed->term.move(3, 10);
  // A carriage return alone moves down a row as well as to column 0.
  ed->term.put_char('\r');
  ed->term.put_char('a');
  EXPECT_EQ(text_at(4, 0, 1), "a");

  ed->term.move(23, 0);
  ed->term.put_char('t');
  ed->term.move(24, 5);
  ed->term.put_char('b');
  // On the bottom row the text scrolls instead: 't' goes from row 23 to 22 and 'b' from 24 to 23,
  // leaving a blank row for 'c'.
  ed->term.put_char('\n');
  ed->term.put_char('c');
  EXPECT_EQ(text_at(22, 0, 1), "t");
  EXPECT_EQ(text_at(23, 5, 1), "b");
  EXPECT_EQ(text_at(24, 0, 2), "c ");
  EXPECT_EQ(attr_at(24, 79), 0x02);  // the new row in the chosen foreground
}

TEST_F(PcScreen, BellCharacterBeepsAndWritesNothing) {
  ed->term.move(24, 0);
  fill_video(UNTOUCHED, 24 * 160, 4);
  ed->term.put_char(7);
  // Landing in column 0 shows that the bell did not move the position.
  ed->term.put_char('k');
  EXPECT_EQ(console->beeps(), 1);
  EXPECT_EQ(text_at(24, 0, 1), "k");
}

TEST_F(PcScreen, EraseEolBlanksToTheAreaEdgeInTheChosenColours) {
  ASSERT_EQ(change_screen_width(TRUE, 40), TRUE);
  fill_video(UNTOUCHED, 0, 25 * 160);
  ed->term.set_fore(14);
  ed->term.set_back(4);
  ed->term.move(5, 10);
  ed->term.erase_eol();
  EXPECT_EQ(text_at(5, 10, 30), std::string(30, ' '));
  // Foreground 14 becomes 0xB and background 4 becomes 1 once red and blue are exchanged. Reverse
  // then swaps the halves to 0xB1.
  EXPECT_EQ(attr_at(5, 10), 0x1B);
  EXPECT_EQ(cell(5, 9)[0], UNTOUCHED);
  EXPECT_EQ(cell(5, 40)[0], UNTOUCHED);

  ed->term.set_reverse(true);
  ed->term.move(6, 0);
  ed->term.erase_eol();
  EXPECT_EQ(attr_at(6, 0), 0xB1);
}

TEST_F(PcScreen, EraseEopClearsTheMovedAreaOnly) {
  // Ten rows from row 2 and forty columns from column 5 cover rows 2 to 11 and columns 5 to 44.
  ASSERT_EQ(change_screen_size(TRUE, 10), TRUE);
  ASSERT_EQ(change_screen_width(TRUE, 40), TRUE);
  ASSERT_EQ(change_screen_row(TRUE, 2), TRUE);
  ASSERT_EQ(change_screen_column(TRUE, 5), TRUE);
  ed->global_back = 1;
  fill_video(UNTOUCHED, 0, 25 * 160);
  ed->term.erase_eop();
  EXPECT_EQ(text_at(2, 5, 40), std::string(40, ' '));
  EXPECT_EQ(text_at(11, 5, 40), std::string(40, ' '));
  EXPECT_EQ(attr_at(11, 44), 0x47);
  // One cell just outside each edge: above, below, left and right.
  for (auto [row, col] : {std::pair{1, 5}, {12, 5}, {2, 4}, {2, 45}})
    EXPECT_EQ(cell(row, col)[0], UNTOUCHED) << row << "," << col;
}

TEST_F(PcScreen, ClearDeskClearsTheWholeModeInTheDeskColour) {
  // The smaller screen must not limit the desk, which is cleared over all 25 rows of the mode.
  ASSERT_EQ(change_screen_size(TRUE, 10), TRUE);
  ed->desk_color = 4;
  fill_video(UNTOUCHED, 0, VIDEO_BYTES);
  ed->term.clear_desk();
  EXPECT_EQ(text_at(0, 0, 80), std::string(80, ' '));
  EXPECT_EQ(text_at(24, 0, 80), std::string(80, ' '));
  EXPECT_EQ(attr_at(24, 79), 0x17);
  EXPECT_EQ(*pc::far_pointer(pc::COLOR_VIDEO_SEG, 25 * 160), UNTOUCHED);
}

TEST_F(PcScreen, MonoErasesUseNormalAndReverseOnly) {
  ASSERT_TRUE(ed->term.set_resolution("MONO"));
  ed->term.set_fore(14);
  ed->term.set_back(4);
  ed->term.move(3, 0);
  ed->term.erase_eol();
  // Unlike write_row on this display, an erase does not treat background 4 as reversed; only the
  // reverse flag changes the attribute.
  EXPECT_EQ(attr_at(3, 0, pc::MONO_VIDEO_SEG), 0x07);
  ed->term.set_reverse(true);
  ed->term.erase_eol();
  EXPECT_EQ(attr_at(3, 0, pc::MONO_VIDEO_SEG), 0x70);
  ed->term.set_reverse(false);
  ed->desk_color = 4;
  ed->term.clear_desk();
  EXPECT_EQ(attr_at(24, 79, pc::MONO_VIDEO_SEG), 0x07);
}

}  // namespace
