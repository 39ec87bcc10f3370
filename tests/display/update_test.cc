/*
 * Checks what update() leaves on a recorded screen of 25 by 80 cells, unless a test picks another
 * width: rows 0 to 22 hold text, row 23 the mode line and row 24 the message line. A test loads
 * lines, moves the dot or sets editor options, calls update() and compares rows, cursor and editor
 * state with fixed values. Inserting text or moving the dot draws nothing by itself, so the screen
 * follows only after an update. The argument decides about waiting keys: update(true) draws
 * regardless, while update(false) gives way to type-ahead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/line.h"
#include "display/message_line.h"
#include "display/update.h"
#include "display/virtual_screen.h"
#include "tests/display/screen_picture.h"
#include "tests/support/test_editor.h"

namespace {

using Rows = std::vector<std::string>;

// Each line carries its own index, so a screen row tells which buffer line it shows.
std::string numbered(int i) { return "line " + std::to_string(i); }

struct UpdateTest : ::testing::Test {
  void SetUp() override { start_test_editor(25, 80); }
  Window* window() { return ed->current_window; }
  void load_numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(numbered(i));
    load_lines(lines);
    update(true);
  }
  // Inserts at the dot directly, without the command loop, and draws once after the last
  // character. Keys queued with test_type are different: they stay waiting as type-ahead.
  void type(const std::string& text) {
    for (char c : text) line_insert(1, c);
    update(true);
  }
  int cursor_col() { return test_screen().cursor_col; }
  int cursor_row() { return test_screen().cursor_row; }
};

TEST_F(UpdateTest, FreshScreenShowsTheEmptyBufferAndItsModeLine) {
  update(true);
  std::string mode = "==== Quenwick 3.11 () == main ==";
  // The three rows are the last text row, the mode line filled with "=" to column 80, and the
  // message line.
  EXPECT_EQ(screen_rows(22, 3), (Rows{"", mode + std::string(80 - mode.size(), '='), ""}));
  EXPECT_TRUE(test_screen().cells[23][0].reverse);
  EXPECT_FALSE(test_screen().cells[22][0].reverse);
  EXPECT_EQ(cursor_row(), 0);
  EXPECT_EQ(cursor_col(), 0);
}

TEST_F(UpdateTest, ModeLineOfAChangedBufferColumnForColumn) {
  ed->current_buffer->modes = MD_WRAP;
  std::strcpy(ed->current_buffer->file_name, "a.c");
  type("x");
  std::string expected = "=*== Quenwick 3.11 (WRAP) == main == File: a.c ";
  expected += std::string(80 - expected.size(), '=');
  EXPECT_EQ(test_row(23), expected);
  // The "=" filling is reversed too, not just the words, so all 80 cells are checked.
  for (int col = 0; col < 80; ++col) EXPECT_TRUE(test_screen().cells[23][col].reverse) << col;
  EXPECT_EQ(screen_rows(0, 1), Rows{"x"});
  EXPECT_EQ(cursor_col(), 1);
}

TEST_F(UpdateTest, CharactersRenderAsTheScreenShowsThem) {
  struct Case {
    const char* name;
    std::string line;
    bool disphigh;
    int first_column;  // the dot stays at the line's end, in view
    std::string shown;
  } cases[] = {
      {"tab from column 5", "abcde\tx", false, 0, "abcde   x"},
      {"tab keeps line stops when shifted", "abcde\tx", false, 2, "cde   x"},
      {"control bytes", "a\001b\177c", false, 0, "a^Ab^?c"},
      {"high bytes unchanged", "\xc1", false, 0, "\xc1"},
      {"high control byte", "\x81|", true, 0, "^!^A|"},
      {"high tab", "\x89|", true, 0, "^!^I|"},
      {"high letter", "\xc1|", true, 0, "^!A|"},
      {"exactly as wide", std::string(80, 'a'), false, 0, std::string(80, 'a')},
      {"too long", std::string(79, 'a') + "bc", false, 0, std::string(79, 'a') + "$"},
      {"tab past the edge", std::string(78, 'a') + "\t\tx", false, 0, std::string(78, 'a') + " $"},
  };
  // Every case starts a new editor, so options and scrolling do not carry over. In "abcde\tx" the
  // tab runs from column 5 to the stop at 8, three blanks. With first column 2 it still fills
  // three, because stops count from the start of the line and not from the window's edge. The 81
  // characters of "too long" leave 79 in place, and "$" takes the last column.
  for (const Case& c : cases) {
    start_test_editor(25, 80);
    ed->disphigh = c.disphigh;
    ed->hscroll = false;
    load_lines({c.line});
    window()->first_column = int16_t(c.first_column);
    if (c.first_column) put_dot(0, int(c.line.size()));
    update(true);
    EXPECT_EQ(screen_rows(0, 1)[0], c.shown) << c.name;
  }
}

TEST_F(UpdateTest, CursorColumnCountsRenderedWidths) {
  ed->disphigh = true;
  load_lines({"\t\001\x81z"});
  // The widths add up from the left: the tab ends at 8, ^A takes two cells (10), the high control
  // byte shows as ^!^A and takes four (14), and z takes one (15).
  struct {
    int offset, column;
  } cases[] = {{1, 8}, {2, 10}, {3, 14}, {4, 15}};
  for (auto c : cases) {
    put_dot(0, c.offset);
    update(true);
    EXPECT_EQ(cursor_col(), c.column) << c.offset;
  }
}

TEST_F(UpdateTest, TypingPastTheEdgeScrollsTheWindowWithHscroll) {
  load_lines({std::string(78, 'a'), "0123456789"});
  put_dot(0, 78);
  update(true);
  // The cursor may stand in column 78 but not in 79. The dot moves to column 79, so the window
  // shifts by one and the cursor stays at 78.
  type("b");
  EXPECT_EQ(window()->first_column, 1);
  EXPECT_EQ(screen_rows(0, 2), (Rows{std::string(77, 'a') + "b", "123456789"}));
  EXPECT_EQ(test_row(23).substr(0, 24), "=*== Quenwick 3.11 [<1](");
  EXPECT_EQ(cursor_col(), 78);
  // Both characters go in before the update, which finds the dot at column 81. That is 80 columns
  // from first column 1, too far right, so the window jumps by 10 to 11 and the cursor lands on 81
  // - 11 = 70.
  ed->hjump = 10;
  type("cd");
  EXPECT_EQ(window()->first_column, 11);
  EXPECT_EQ(cursor_col(), 70);
  put_dot(1, 0);
  update(true);
  EXPECT_EQ(window()->first_column, 0);
  EXPECT_EQ(cursor_col(), 0);
  EXPECT_EQ(screen_rows(1, 1), Rows{"0123456789"});
}

TEST_F(UpdateTest, TypingPastTheEdgeExtendsOnlyTheCursorRowWithoutHscroll) {
  ed->hscroll = false;
  load_lines({std::string(78, 'a'), std::string(90, 'c')});
  put_dot(0, 78);
  update(true);
  type("b");
  EXPECT_EQ(window()->first_column, 0);
  // The cursor row is drawn from column 73, where "$" covers the first cell. Columns 74 to 77 show
  // four a's and 78 the b, which puts the cursor at 79 - 73 = 6. The other row stays unshifted,
  // cut by "$" at its right end.
  EXPECT_EQ(ed->left_bound, 73);
  EXPECT_EQ(screen_rows(0, 2), (Rows{"$aaaab", std::string(79, 'c') + "$"}));
  EXPECT_EQ(cursor_col(), 6);
  EXPECT_EQ(test_row(23).substr(0, 21), "=*== Quenwick 3.11 ()");
  line_insert(1, 'e');
  // With the dot back at column 10 the row needs no extension: its 80 characters just fit, and the
  // left bound returns to 0.
  put_dot(0, 10);
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{std::string(78, 'a') + "be"});
  EXPECT_EQ(ed->left_bound, 0);
  EXPECT_EQ(cursor_col(), 10);
}

TEST_F(UpdateTest, ExtendedRowJumpsByExtScroll) {
  ed->hscroll = false;
  load_lines({std::string(200, 'a')});
  struct {
    int offset, left_bound;
  } cases[] = {{79, 73}, {100, 73}, {136, 73}, {144, 137}};
  // The left bound moves in steps of 64, not with each column. Offsets 79 to 136 keep it at 73,
  // with the cursor going from 6 to 63. Offset 144 takes it to 73 + 64 = 137, and the cursor drops
  // back to 7.
  for (auto c : cases) {
    put_dot(0, c.offset);
    update(true);
    EXPECT_EQ(ed->left_bound, c.left_bound) << c.offset;
    EXPECT_EQ(cursor_col(), c.offset - c.left_bound) << c.offset;
    EXPECT_EQ(test_row(0)[0], '$') << c.offset;
  }
}

// The cursor stays right of the "$" with the narrow margins of narrow
// screens, on the character at the dot.
TEST_F(UpdateTest, ExtendedRowOnANarrowScreenKeepsTheCursorInTheRow) {
  // Neighbouring cells hold different letters, so the cell under the cursor shows whether the
  // column is right. Offset 9, for example, must show J.
  std::string line;
  for (int i = 0; i < 60; ++i) line += char('A' + i % 26);
  struct {
    int cols, offset;
  } cases[] = {{10, 9}, {10, 10}, {15, 14}, {20, 19}, {25, 24}, {25, 30}};
  for (auto c : cases) {
    start_test_editor(25, c.cols);
    ed->hscroll = false;
    load_lines({line});
    put_dot(0, c.offset);
    update(true);
    ASSERT_GE(cursor_col(), 1) << c.cols << " " << c.offset;
    EXPECT_LT(cursor_col(), c.cols - 1) << c.cols << " " << c.offset;
    EXPECT_EQ(test_row(0)[size_t(cursor_col())], line[size_t(c.offset)]) << c.cols << " " << c.offset;
  }
}

// 4200 tabs are 33600 columns, more than a window's first column can count:
// the window scrolls as far as it can and the cursor row shows the rest.
TEST_F(UpdateTest, LineWiderThanTheSidewaysRangeExtendsTheCursorRow) {
  load_lines({std::string(4200, '\t') + "x"});
  put_dot(0, 4200);
  ed->hjump = 40;
  // 32760 is 819 jumps of 40, and one more would give 32800, past the 32767 an int16_t can hold.
  // The second pass starts from the scrolled window and must give the same picture.
  for (int pass = 0; pass < 2; ++pass) {
    update(true);
    EXPECT_EQ(window()->first_column, 32760) << pass;
    EXPECT_EQ(test_row(0)[0], '$') << pass;
    EXPECT_EQ(test_row(0)[size_t(cursor_col())], 'x') << pass;
  }
}

TEST_F(UpdateTest, DotBelowTheWindowCentresWithoutSmoothScrolling) {
  load_numbered(100);
  put_dot(23);
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(12)});
  EXPECT_EQ(cursor_row(), 11);
}

TEST_F(UpdateTest, DotJustOutsideTheWindowScrollsSmoothly) {
  ed->sscroll = true;
  load_numbered(100);
  put_dot(23);
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(1)});
  EXPECT_EQ(screen_rows(22, 1), Rows{numbered(23)});
  EXPECT_EQ(cursor_row(), 22);
  put_dot(0);
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(0)});
  EXPECT_EQ(cursor_row(), 0);
}

// The end of the text (the dot on the closing header line) lies below every
// line, even when the backward walk reaches the header first.
TEST_F(UpdateTest, SmoothScrollingToTheEndShowsTheEndOnTheLastRow) {
  ed->sscroll = true;
  load_numbered(100);
  put_dot(3);
  update(true);
  put_dot(100);
  update(true);
  EXPECT_EQ(cursor_row(), 22);
  EXPECT_EQ(screen_rows(21, 1), Rows{numbered(99)});
}

// Scrolled so that only the end of the text shows, there is no line to walk
// from: the dot just above comes in on the first row, not centred.
TEST_F(UpdateTest, SmoothScrollingFromTheEndAloneShowsTheDotOnTheFirstRow) {
  load_numbered(100);
  put_dot(100);
  window()->force_row = 1;
  window()->flags |= WF_FORCE;
  update(true);
  // The rest of the test means nothing unless the window really starts at the header. Smooth
  // scrolling is turned on only after this framing.
  ASSERT_EQ(window()->top_line, ed->current_buffer->header);
  ed->sscroll = true;
  put_dot(99);
  update(true);
  EXPECT_EQ(cursor_row(), 0);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(99)});
}

// A positive request counts rows from the top starting at 1, a negative one from the bottom, and 0
// centres. So 5 gives row 4 and -1 gives row 22. Requests beyond the window stop at its edge: 99
// at row 22, -99 at row 0.
TEST_F(UpdateTest, ReframeRequestsPickTheDotRow) {
  load_numbered(100);
  struct {
    int request, row;
  } cases[] = {{1, 0}, {-1, 22}, {5, 4}, {99, 22}, {-99, 0}, {0, 11}};
  for (auto c : cases) {
    put_dot(50);
    window()->force_row = int8_t(c.request);
    window()->flags |= WF_FORCE;
    update(true);
    EXPECT_EQ(cursor_row(), c.row) << c.request;
    EXPECT_EQ(screen_rows(c.row, 1), Rows{numbered(50)}) << c.request;
  }
}

TEST_F(UpdateTest, ReframeNearTheStartStopsAtTheFirstLine) {
  load_numbered(100);
  put_dot(3);
  window()->force_row = -1;
  window()->flags |= WF_FORCE;
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(0)});
  EXPECT_EQ(cursor_row(), 3);
}

TEST_F(UpdateTest, WithoutModeLinesTheWindowGainsARow) {
  ed->modeflag = false;
  load_numbered(30);
  EXPECT_EQ(screen_rows(22, 2), (Rows{numbered(22), numbered(23)}));
  put_dot(24);
  update(true);
  EXPECT_EQ(cursor_row(), 12);
}

TEST_F(UpdateTest, TypedAheadKeysHoldTheUpdateBack) {
  load_lines({"hello"});
  test_type("x");
  update(false);
  EXPECT_EQ(screen_rows(0, 1), Rows{""});
  // The window's flags must survive the held-back update, as they record what is still to be
  // drawn.
  EXPECT_NE(window()->flags, 0);
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{"hello"});
}

// The drawing waits for the keys, but the window is framed around the dot
// at once, so that the next command finds the dot in view.
TEST_F(UpdateTest, TypedAheadKeysStillFrameTheWindow) {
  load_numbered(100);
  put_dot(50);
  update(true);
  ASSERT_EQ(screen_rows(0, 1), Rows{numbered(39)});
  put_dot(0);
  test_type("x");
  update(false);
  EXPECT_EQ(window()->top_line, line_at(0));
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(39)});
  update(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{numbered(0)});
  EXPECT_EQ(cursor_row(), 0);
}

TEST_F(UpdateTest, RowsLeftByTypeAheadAreWrittenLater) {
  load_lines({"hello"});
  ed->screen_garbage = false;
  update(true);
  // Changes the virtual row behind the buffer's back, so that update_rows alone has something to
  // write. VF_CHANGED has to stay set until the row reaches the screen, or the change would be
  // lost.
  virtual_row(0).text[0] = 'j';
  virtual_row(0).flags |= VF_CHANGED;
  test_type("x");
  update_rows(false);
  EXPECT_EQ(screen_rows(0, 1), Rows{"hello"});
  EXPECT_TRUE(virtual_row(0).flags & VF_CHANGED);
  update_rows(true);
  EXPECT_EQ(screen_rows(0, 1), Rows{"jello"});
  EXPECT_FALSE(virtual_row(0).flags & VF_CHANGED);
}

TEST_F(UpdateTest, OneCharacterInsertRewritesOnlyItsRowAndTheModeLine) {
  load_numbered(30);
  put_dot(5, 2);
  line_insert(1, 'x');
  update(true);
  // Marks every cell, so a row that still holds "?" was not written again. No line or mode line
  // here contains one.
  for (auto& row : test_screen().cells)
    for (TestCell& cell : row) cell.ch = '?';
  // The buffer already counts as changed from the x, so the mode line stays as it is and only row
  // 5 is written.
  line_insert(1, 'y');
  update(false);
  for (int r = 0; r < 25; ++r) {
    bool rewritten = test_row(r).find('?') == std::string::npos;
    EXPECT_EQ(rewritten, r == 5) << r;
  }
  // With the flag cleared, the next insert is a first change again, and the mode line must be
  // redrawn to show its "*".
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  line_insert(1, 'z');
  update(false);
  EXPECT_EQ(screen_rows(5, 1), Rows{"lixyzne 5"});
  EXPECT_EQ(test_row(23)[1], '*');
}

TEST_F(UpdateTest, CircularWindowListIsReportedAndCut) {
  update(true);
  // A list that leads back to itself would keep a walk over the windows from ending. The update
  // cuts it after the first window and reports it, and the waiting key is gone afterwards.
  window()->next = window();
  test_type("k");
  update(true);
  EXPECT_EQ(window()->next, nullptr);
  EXPECT_STREQ(ed->last_message, "VOK!!! a bogus circular window list!!!");
  EXPECT_FALSE(type_ahead());
}

TEST_F(UpdateTest, GarbageClearsAndRedrawsEverything) {
  load_numbered(3);
  ml_write("old message");
  for (auto& row : test_screen().cells)
    for (TestCell& cell : row) cell.ch = '?';
  ed->screen_garbage = true;
  update(false);
  EXPECT_EQ(screen_rows(0, 4), (Rows{numbered(0), numbered(1), numbered(2), ""}));
  // The message line is cleared along with the rest, so message_present has to drop as well.
  EXPECT_EQ(screen_rows(24, 1), Rows{""});
  EXPECT_FALSE(ed->screen_garbage);
  EXPECT_FALSE(ed->message_present);
}

// With $gflags bit value 2 the spoilt screen is trusted: nothing is cleared
// and only rows that changed are written.
TEST_F(UpdateTest, GflagsTwoSkipsTheClearingRedraw) {
  load_numbered(3);
  ml_write("old message");
  for (auto& row : test_screen().cells)
    for (TestCell& cell : row) cell.ch = '?';
  ed->gflags = 1 | 2;
  ed->screen_garbage = true;
  // Gives row 0 a real change. Row 1 and the message line keep their "?" marks, which shows that
  // neither was cleared or rewritten.
  line_insert(1, 'x');
  update(false);
  EXPECT_FALSE(ed->screen_garbage);
  EXPECT_TRUE(ed->message_present);
  EXPECT_EQ(screen_rows(0, 1), Rows{"xline 0"});
  EXPECT_EQ(test_row(1), std::string(80, '?'));
  EXPECT_EQ(test_row(24), std::string(80, '?'));
}

TEST_F(UpdateTest, AdoptingAScreenGeometryRedrawsOnlyOnChange) {
  update(true);
  EXPECT_FALSE(adopt_screen_geometry());
  EXPECT_FALSE(ed->screen_garbage);
  // Only a size that differs from the current one is copied to the terminal and makes the screen
  // garbage. The call before it, with nothing changed, returns false.
  ed->screen_list->cols = 60;
  EXPECT_TRUE(adopt_screen_geometry());
  EXPECT_EQ(ed->term.cols, 60);
  EXPECT_TRUE(ed->screen_garbage);
}

TEST_F(UpdateTest, MarkingWindowsRedrawsEveryRow) {
  load_numbered(3);
  for (auto& row : test_screen().cells)
    for (TestCell& cell : row) cell.ch = '?';
  // The text has not changed, yet the marks must go from the text rows, the blank one below the
  // text and the mode line.
  mark_all_windows();
  update(false);
  EXPECT_EQ(screen_rows(0, 4), (Rows{numbered(0), numbered(1), numbered(2), ""}));
  EXPECT_EQ(test_row(23).substr(0, 4), "====");
}

}  // namespace
