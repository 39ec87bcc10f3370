/*
 * Checks that the row writer sends the terminal only what differs from its copy of the display.
 * The fixture puts known text into that copy, fills the test terminal with "?", and writes a new
 * virtual row; cells still showing "?" afterwards were not sent. This works only if show runs
 * before write. The last test leaves the fixture aside and runs full updates, comparing the
 * terminal with the virtual screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/line.h"
#include "display/row_writer.h"
#include "display/update.h"
#include "display/virtual_screen.h"
#include "tests/support/test_editor.h"

namespace {

// Both the display and the writer's copy of it show `shown` on row 0 in
// the normal colours; every cell of the display is then marked with "?"
// so that the cells a write touches can be told from the rest.
struct ComparingWriterTest : ::testing::Test {
  void SetUp() override {
    start_test_editor(25, 80);
    // A full update first brings the virtual rows, the writer's copy and the terminal into step,
    // colours included.
    update(true);
  }
  void show(const std::string& shown) {
    std::string row = shown + std::string(80 - shown.size(), ' ');
    // Only the writer's copy gets the text. The terminal gets the marks instead, so a cell the
    // writer believes to be right stays "?".
    std::memcpy(ed->physical_rows[0].text, row.data(), 80);
    for (auto& r : test_screen().cells)
      for (TestCell& cell : r) cell.ch = '?';
  }
  // Renders `text` on virtual row 0 and writes it.
  void write(const std::string& text) {
    std::string row = text + std::string(80 - text.size(), ' ');
    VideoRow& v = virtual_row(0);
    std::memcpy(v.text, row.data(), 80);
    v.flags |= VF_CHANGED;
    row_writer_write(0);
  }
  std::string physical() { return std::string(reinterpret_cast<char*>(ed->physical_rows[0].text), 80); }
};

TEST_F(ComparingWriterTest, SendsOnlyTheDifferingSpan) {
  show("hello world");
  write("hello there");
  // The texts agree up to column 5 and again from column 11 on, so only the five characters from
  // column 6 are sent and the cursor stops at 11.
  EXPECT_EQ(test_row(0).substr(0, 13), "??????there??");
  EXPECT_EQ(test_screen().cursor_col, 11);
  EXPECT_EQ(physical().substr(0, 11), "hello there");
  EXPECT_FALSE(virtual_row(0).flags & VF_CHANGED);
}

TEST_F(ComparingWriterTest, UnchangedRowSendsNothing) {
  show("same");
  write("same");
  EXPECT_EQ(test_row(0), std::string(80, '?'));
  EXPECT_FALSE(virtual_row(0).flags & VF_CHANGED);
}

TEST_F(ComparingWriterTest, KeepsNonBlankSuffix) {
  show("abcXYZdef");
  write("abc123def");
  // The equal "def" after the change is left alone, so three characters are enough.
  EXPECT_EQ(test_row(0).substr(0, 10), "???123????");
}

TEST_F(ComparingWriterTest, ClearsTrailingBlanksWithOneEraseWhenItSavesMoreThanThree) {
  show("abcdefgh");
  write("abc");
  // Five blanks would be needed over "defgh", so one erase to the end of the row is cheaper. It
  // also wipes the marks up to column 79 and leaves the cursor at 3.
  EXPECT_EQ(test_row(0), "???" + std::string(77, ' '));
  EXPECT_EQ(test_screen().cursor_col, 3);
  EXPECT_EQ(physical(), "abc" + std::string(77, ' '));
}

TEST_F(ComparingWriterTest, SendsFewTrailingBlanksAsCharacters) {
  show("abcdef");
  write("abc");
  // Here only three blanks are needed, too few for an erase, so they are sent as characters and
  // the cursor ends at 6.
  EXPECT_EQ(test_row(0).substr(0, 8), "???   ??");
  EXPECT_EQ(test_screen().cursor_col, 6);
}

TEST_F(ComparingWriterTest, ColourChangeRewritesTheWholeRow) {
  show("text");
  // The text stays the same and only the requested background differs from the one shown, so
  // comparing characters alone would send nothing.
  virtual_row(0).req_back = 1;
  write("text");
  EXPECT_EQ(test_row(0), "text" + std::string(76, ' '));
  EXPECT_EQ(test_screen().cells[0][79].back, 1);
  EXPECT_EQ(virtual_row(0).back, 1);
}

TEST_F(ComparingWriterTest, ReverseRowsStayReversedWhenTheirColoursChange) {
  show("mode");
  virtual_row(0).flags |= VF_REVREQ;
  write("mode");
  EXPECT_TRUE(test_screen().cells[0][0].reverse);
  EXPECT_TRUE(virtual_row(0).flags & VF_REVERSED);
  virtual_row(0).req_fore = 2;
  write("mode");
  EXPECT_TRUE(test_screen().cells[0][79].reverse);
  EXPECT_EQ(test_screen().cells[0][79].fore, 2);
  // The row is in reverse, but the terminal's own reverse mode has to be off again after the
  // write, or later output would be reversed too.
  EXPECT_FALSE(test_screen().reverse);
}

TEST_F(ComparingWriterTest, ReverseRowsSendTheirBlanksInReverse) {
  // Setting both flags says that the row is already shown in reverse, so the write compares text
  // instead of repainting the row.
  virtual_row(0).flags |= VF_REVREQ | VF_REVERSED;
  show("mode line text");
  write("mode");
  // Nine blanks replace "line text". That is more than three, yet they go out as characters,
  // because the cleared cells must stay in reverse.
  EXPECT_EQ(test_row(0).substr(0, 16), "?????         ??");
  EXPECT_TRUE(test_screen().cells[0][5].reverse);
}

// Whatever the order of edits, what the display shows must equal the
// virtual screen once the update is done.
TEST(ComparingUpdate, DisplayFollowsTheVirtualScreen) {
  start_test_editor(25, 80);
  for (int i = 0; i < 60; ++i)
    buffer_append_line(ed->current_buffer, ("line " + std::to_string(i) + " of text").c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = ed->current_buffer->header->next;
  wp->flags |= WF_HARD;
  update(true);
  // Forty lines down is outside the 23-row window, so the update has to choose a new top line.
  for (int i = 0; i < 40; ++i) wp->dot_line = wp->dot_line->next;
  wp->flags |= WF_MOVE;
  update(true);
  line_insert(3, 'x');
  update(true);
  ed->screen_garbage = true;
  update(true);
  // Rows 0 to 23 are the window and its mode line; the message line on row 24 is not compared.
  for (int r = 0; r < 24; ++r) {
    std::string expected(reinterpret_cast<char*>(virtual_row(r).text), 80);
    EXPECT_EQ(test_row(r), expected) << r;
  }
  EXPECT_EQ(test_row(wp->top_row + 11).substr(0, 15), "xxxline 40 of t");
}

}  // namespace
