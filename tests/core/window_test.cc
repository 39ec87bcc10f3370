/*
 * Checks how windows share the rows of a screen and keep their view of the text while they are
 * split, resized, deleted, scrolled or fitted to a new terminal size. Most tests call
 * start_with_lines() for a known 25-row screen, run window commands and compare layout() with the
 * expected rows. A window of r rows starting at row t has its mode line at t + r, so the next
 * begins at t + r + 1, and the last screen row is the message line. Where rows move between
 * windows, the tests also follow top_line, which shifts so that the remaining text keeps its place
 * on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command/command_loop.h"
#include "core/line.h"
#include "core/text_model_init.h"
#include "core/window_commands.h"
#include "tests/core/text_fixture.h"

namespace {

using Layout = std::vector<std::pair<int, int>>;  // (top_row, rows) from the top

// Reads the list from the top, so the pairs show order as well as sizes.
Layout layout() {
  Layout l;
  for (Window* wp = ed->window_list; wp; wp = wp->next) l.emplace_back(wp->top_row, wp->rows);
  return l;
}

// A 25-row terminal with one window on 40 numbered lines; the dot on
// line `dot` while line 0 is at the top.
void start_with_lines(int dot = 0) {
  start_test_editor(25, 80);
  // Lists must open in a window here, or the popup tests would see no change in the layout.
  ed->popflag = false;
  for (int i = 0; i < 40; ++i) buffer_append_line(ed->current_buffer, std::to_string(i).c_str());
  ed->current_window->top_line = line_at(0);
  put_dot(dot, 0);
}

// 25 rows less one mode line and the message line leave 23.
TEST(Windows, OneWindowFillsTheRowsAboveTheMessageLine) {
  start_with_lines();
  EXPECT_EQ(layout(), (Layout{{0, 23}}));
  EXPECT_EQ(window_total(), 1);
  EXPECT_EQ(window_number(), 1);
}

// One split: f tells whether an argument was given and n is its value, which is 1 for the upper
// half and 2 for the lower.
struct SplitCase {
  int dot_row;  // d: lines from the top line to the dot
  int f, n;
  bool current_on_top;
  int top_line;  // index of both windows' top line afterwards
};

class SplitWindow : public testing::TestWithParam<SplitCase> {};

// 23 rows lose one to the new mode line, and the other 22 divide into 11 and 11. Both halves start
// with the same top line and dot, whichever one stays current.
TEST_P(SplitWindow, SharesTheRowsAndKeepsTheDotVisible) {
  const SplitCase& c = GetParam();
  start_with_lines(c.dot_row);
  Window* current = ed->current_window;
  ASSERT_EQ(split_current_window(c.f, int16_t(c.n)), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 11}, {12, 11}}));
  EXPECT_EQ(ed->current_window, current);
  EXPECT_EQ(ed->window_list == current, c.current_on_top);
  // The screen keeps its own pointer to the first window, which must follow when the new window
  // goes in on top.
  EXPECT_EQ(ed->screen_list->first_window, ed->window_list);
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    EXPECT_EQ(line_index(wp->top_line), c.top_line);
    EXPECT_EQ(line_index(wp->dot_line), c.dot_row);
    EXPECT_EQ(wp->flags & (WF_MODE | WF_HARD), WF_MODE | WF_HARD);
  }
  EXPECT_EQ(current->buffer->window_count, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitWindow,
                         testing::Values(SplitCase{4, FALSE, 1, true, 0},
                                         SplitCase{11, FALSE, 1, true, 1},
                                         SplitCase{12, FALSE, 1, false, 12},
                                         SplitCase{20, TRUE, 1, true, 0},
                                         SplitCase{0, TRUE, 2, false, 12}),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                           // Test names must be unique and made of letters and digits, for example
                           // "DotOnRow20Argument1".
                           const SplitCase& c = info.param;
                           return "DotOnRow" + std::to_string(c.dot_row) +
                                  (c.f ? "Argument" + std::to_string(c.n) : "WithoutArgument");
                         });

// With mode lines shown, a resize must leave the partner at least one row, so growing by 3 against
// a 3-row window fails while 2 works. A split needs three rows: one for each half and one for the
// new mode line.
TEST(Windows, SmallWindowsCannotSplitOrGiveAllTheirRows) {
  start_with_lines();
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);   // 11 + 11
  ASSERT_EQ(grow_window(TRUE, 8), TRUE);             // 19 + 3
  EXPECT_EQ(layout(), (Layout{{0, 19}, {20, 3}}));
  // The lower window lost its upper 8 rows, so its text starts 8 lines later and stays still on
  // the screen.
  EXPECT_EQ(line_index(ed->window_list->next->top_line), 8);
  EXPECT_EQ(grow_window(TRUE, 3), FALSE);
  EXPECT_STREQ(ed->last_message, "Impossible change");
  ASSERT_EQ(grow_window(TRUE, 2), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 21}, {22, 1}}));
  ASSERT_EQ(shrink_window(TRUE, 19), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 2}, {3, 20}}));
  EXPECT_EQ(split_current_window(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Cannot split a 2 line window");
  EXPECT_EQ(shrink_window(TRUE, 2), FALSE);
  ed->modeflag = false;  // the mode line row then counts as text
  EXPECT_EQ(shrink_window(TRUE, 2), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 0}, {1, 22}}));
}

// Growing by 3 moves the bottom window's start up 3 rows, so its top line goes from 20 to 17.
// Setting it to 5 rows gives 14 - 5 = 9 back to the window above, and the top line becomes 17 + 9
// = 26.
TEST(Windows, GrowingTheBottomWindowTakesRowsFromAbove) {
  start_with_lines();
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);
  make_window_current(ed->window_list->next);
  ed->current_window->top_line = line_at(20);
  ASSERT_EQ(grow_window(TRUE, 3), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 8}, {9, 14}}));
  EXPECT_EQ(line_index(ed->current_window->top_line), 17);
  ASSERT_EQ(resize_window(TRUE, 5), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 17}, {18, 5}}));
  EXPECT_EQ(line_index(ed->current_window->top_line), 26);
  // A negative count reverses the direction: shrinking by -2 grows from 5 to 7 rows.
  EXPECT_EQ(shrink_window(TRUE, -2), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 15}, {16, 7}}));
}

TEST(Windows, GrowAndShrinkNeedTwoWindows) {
  start_with_lines();
  EXPECT_EQ(grow_window(TRUE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Only one window");
  EXPECT_EQ(shrink_window(TRUE, 1), FALSE);
}

// Windows are numbered from 1 at the top, and a negative argument counts from the bottom, so -1 is
// the last of the three. Without an argument, both commands wrap round the ends. 0 and 4 name no
// window.
TEST(Windows, NextWindowByNumber) {
  start_with_lines();
  split_current_window(FALSE, 1);
  split_current_window(FALSE, 1);
  Window* bottom = window_at(2);
  EXPECT_EQ(next_window(TRUE, -1), TRUE);
  EXPECT_EQ(ed->current_window, bottom);
  EXPECT_EQ(window_number(), 3);
  EXPECT_EQ(next_window(FALSE, 1), TRUE);
  EXPECT_EQ(ed->current_window, ed->window_list);
  EXPECT_EQ(previous_window(FALSE, 1), TRUE);
  EXPECT_EQ(ed->current_window, bottom);
  EXPECT_EQ(previous_window(TRUE, 2), TRUE);
  EXPECT_EQ(window_number(), 2);
  EXPECT_EQ(next_window(TRUE, 0), FALSE);
  EXPECT_STREQ(ed->last_message, "Window number out of range");
  EXPECT_EQ(next_window(TRUE, 4), FALSE);
}

// The top window has no neighbour above, so the one below takes its rows and becomes current. The
// screen's first window pointer has to move as well, or it would refer to a released window. The
// last window cannot be deleted.
TEST(Windows, DeletingTheTopWindowGivesItsRowsToTheOneBelow) {
  start_with_lines();
  split_current_window(TRUE, 1);
  Window* lower = window_at(1);
  EXPECT_EQ(delete_window(FALSE, 1), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 23}}));
  EXPECT_EQ(ed->current_window, lower);
  EXPECT_EQ(ed->screen_list->first_window, lower);
  EXPECT_EQ(ed->current_buffer->window_count, 1);
  EXPECT_EQ(delete_window(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Can not delete this window");
}

// The window above is preferred: it gains the 5 rows and the freed mode line, 5 + 5 + 1 = 11.
TEST(Windows, DeletingALowerWindowGivesItsRowsToTheOneAbove) {
  start_with_lines();
  split_current_window(TRUE, 1);
  split_current_window(TRUE, 1);  // 5, 5, 11
  make_window_current(window_at(1));
  EXPECT_EQ(delete_window(FALSE, 1), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 11}, {12, 11}}));
  EXPECT_EQ(ed->current_window, ed->window_list);
}

TEST(Windows, DeleteOtherWindowsKeepsTheTextOnItsRows) {
  start_with_lines();
  split_current_window(TRUE, 1);
  make_window_current(window_at(1));
  ed->current_window->top_line = line_at(30);
  Buffer* other = buffer_find("other", true, 0);
  make_window_current(window_at(0));
  buffer_switch(other);
  make_window_current(window_at(1));
  put_dot(31, 1);
  EXPECT_EQ(delete_other_windows(FALSE, 1), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 23}}));
  EXPECT_EQ(line_index(ed->current_window->top_line), 18);
  // The window removed was the only one on `other`, so its count must drop to zero, or the buffer
  // would still pass for a shown one.
  EXPECT_EQ(other->window_count, 0);
  EXPECT_EQ(ed->current_buffer->window_count, 1);
}

TEST(Windows, MoveWindowUpStopsAtTheFirstLine) {
  start_with_lines(15);
  ed->current_window->top_line = line_at(10);
  EXPECT_EQ(move_window_up(TRUE, 1000), TRUE);
  EXPECT_EQ(ed->current_window->top_line, line_at(0));
  EXPECT_EQ(line_index(ed->current_window->dot_line), 15);  // still shown
  EXPECT_EQ(move_window_down(TRUE, 20), TRUE);
  EXPECT_EQ(ed->current_window->top_line, line_at(20));
  EXPECT_EQ(line_index(ed->current_window->dot_line), 31);  // rows / 2 below the top
  EXPECT_EQ(ed->current_window->dot_offset, 0);
}

TEST(Windows, MoveWindowKeepsAShownDotAtTheEndOfTheBuffer) {
  start_with_lines();
  put_dot(-1, 0);
  EXPECT_EQ(move_window_down(TRUE, 25), TRUE);  // the end shows on row 15
  EXPECT_EQ(ed->current_window->top_line, line_at(25));
  EXPECT_EQ(ed->current_window->dot_line, ed->current_buffer->header);
  EXPECT_EQ(move_window_up(TRUE, 5), TRUE);  // now on row 20, still shown
  EXPECT_EQ(ed->current_window->dot_line, ed->current_buffer->header);
  EXPECT_EQ(move_window_up(TRUE, 3), TRUE);  // row 23: below the window
  EXPECT_EQ(line_index(ed->current_window->dot_line), 28);
}

// Restoring has to find the saved window still on the screen, and fails once
// delete_other_windows() has released it.
TEST(Windows, SaveAndRestoreWindow) {
  start_with_lines();
  split_current_window(TRUE, 1);
  Window* top = ed->current_window;
  save_window(FALSE, 1);
  next_window(FALSE, 1);
  EXPECT_EQ(restore_window(FALSE, 1), TRUE);
  EXPECT_EQ(ed->current_window, top);
  next_window(FALSE, 1);
  delete_other_windows(FALSE, 1);
  EXPECT_EQ(restore_window(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such window exists]");
  // A new window made where the released one was is not the saved one.
  split_current_window(TRUE, 1);
  EXPECT_EQ(restore_window(FALSE, 1), FALSE);
}

// The popup takes a second window, puts it at the listing's first line and turns on view mode,
// while the caller's window stays current. The split first put that second window on the caller's
// buffer, so both counts must end at 1.
TEST(Windows, PopupShowsTheBufferReadOnlyInAnotherWindow) {
  start_with_lines(5);
  Buffer* listing = buffer_find("listing", true, BF_INVISIBLE);
  buffer_append_line(listing, "row");
  Window* current = ed->current_window;
  ASSERT_EQ(window_popup(listing), TRUE);
  EXPECT_EQ(ed->current_window, current);
  Window* shown = window_at(1);
  EXPECT_EQ(shown->buffer, listing);
  EXPECT_EQ(shown->top_line, listing->header->next);
  EXPECT_EQ(shown->dot_line, listing->header->next);
  EXPECT_TRUE(listing->modes & MD_VIEW);
  EXPECT_EQ(listing->window_count, 1);
  EXPECT_EQ(current->buffer->window_count, 1);
}

TEST(ScreenSize, ShrinkingRemovesAndShortensWindows) {
  start_with_lines();
  split_current_window(TRUE, 1);  // 0/11, 12/11
  make_window_current(window_at(1));
  ed->current_window->rows = 7;   // rows 0, 8, 16 as three bands
  split_current_window(TRUE, 2);
  Layout bands = layout();
  ASSERT_EQ(bands.size(), 3u);
  // The sizes are set by hand because the splits do not produce three equal bands.
  window_at(0)->rows = 7;
  window_at(1)->top_row = 8;
  window_at(1)->rows = 7;
  window_at(2)->top_row = 16;
  window_at(2)->rows = 7;
  make_window_current(window_at(2));
  // At 10 rows the band starting on row 16 is gone. The one on row 8 keeps only its mode line, 10
  // - 2 - 8 = 0 text rows. The current window was the one removed, so the first window takes over.
  ASSERT_EQ(change_screen_size(TRUE, 10), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 7}, {8, 0}}));
  EXPECT_EQ(ed->term.last_row, 9);
  EXPECT_EQ(ed->current_window, ed->window_list);
  EXPECT_EQ(ed->current_buffer->window_count, 2);
  EXPECT_TRUE(ed->screen_garbage);
}

// 20 rows leave 18 of text, which split into 8 and 9. Growing to 30 changes only the bottom
// window: 30 - 2 - 9 = 19 rows.
TEST(ScreenSize, GrowingLengthensTheBottomWindow) {
  start_with_lines();
  ASSERT_EQ(change_screen_size(TRUE, 20), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 18}}));
  split_current_window(TRUE, 1);
  ASSERT_EQ(change_screen_size(TRUE, 30), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 8}, {9, 19}}));
  EXPECT_EQ(ed->term.last_row, 29);
}

// Without an argument the size goes to the terminal's maximum. At width 100 the margin is a tenth,
// 10, and the scroll amount is 100 - 2 * 10 = 80. An origin may use only the space the screen
// leaves free: 140 - 100 = 40 columns, and no rows at all until the size drops from 80 to 70.
TEST(ScreenSize, RangesOfTheFourTerminalCommands) {
  start_with_lines();  // the test terminal allows 80 rows and 140 columns
  EXPECT_EQ(change_screen_size(TRUE, 2), FALSE);
  EXPECT_STREQ(ed->last_message, "%Screen size out of range");
  EXPECT_EQ(change_screen_size(TRUE, 81), FALSE);
  EXPECT_EQ(change_screen_size(FALSE, 1), TRUE);
  EXPECT_EQ(ed->term.last_row, 79);
  EXPECT_EQ(change_screen_width(TRUE, 9), FALSE);
  EXPECT_STREQ(ed->last_message, "%Screen width out of range");
  ASSERT_EQ(change_screen_width(TRUE, 100), TRUE);
  EXPECT_EQ(ed->term.cols, 100);
  EXPECT_EQ(ed->term.ext_margin, 10);
  EXPECT_EQ(ed->term.ext_scroll, 80);
  EXPECT_EQ(change_screen_column(TRUE, 41), FALSE);
  EXPECT_STREQ(ed->last_message, "%Column origin out of range");
  EXPECT_EQ(change_screen_column(TRUE, 40), TRUE);
  EXPECT_EQ(ed->term.col_origin, 40);
  EXPECT_EQ(change_screen_row(TRUE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%Row origin out of range");
  change_screen_size(TRUE, 70);
  EXPECT_EQ(change_screen_row(TRUE, 10), TRUE);
  EXPECT_EQ(ed->term.row_origin, 10);
}

}  // namespace

namespace {

// Size changes must cope with an empty window list. text_model_init() then builds the first window
// from the size set here, 43 - 2 = 41 rows.
TEST(ScreenSize, TheDriverMaySetTheSizeBeforeAnyWindowExists) {
  editor_new(test_terminal(25, 80));
  EXPECT_EQ(change_screen_size(TRUE, 43), TRUE);
  EXPECT_EQ(change_screen_width(TRUE, 132), TRUE);
  EXPECT_EQ(ed->term.last_row, 42);
  ASSERT_EQ(text_model_init(), TRUE);
  EXPECT_EQ(ed->current_window->rows, 41);
}

}  // namespace

namespace {

// redraw_display() only stores the wanted row and raises WF_FORCE for a later update.
// clear_and_redraw() marks the screen for a full repaint, or, with an argument, sets force_row to
// 0 whatever its value.
TEST(Windows, RedrawCommands) {
  start_with_lines(3);
  Window* wp = ed->current_window;
  wp->flags = 0;
  EXPECT_EQ(redraw_display(TRUE, -2), TRUE);
  EXPECT_EQ(wp->force_row, -2);
  EXPECT_TRUE(wp->flags & WF_FORCE);
  ed->last_command_flags = CF_KILL;
  ed->this_command_flags = 0;
  ed->screen_garbage = false;
  EXPECT_EQ(clear_and_redraw(FALSE, 1), TRUE);
  EXPECT_TRUE(ed->screen_garbage);
  EXPECT_EQ(ed->this_command_flags, CF_KILL);  // the next command sees the kill before
  EXPECT_EQ(clear_and_redraw(TRUE, 5), TRUE);
  EXPECT_EQ(wp->force_row, 0);
  EXPECT_EQ(window_dot_row(), 4);
}

TEST(Windows, ScrollNextPagesTheOtherWindowAndComesBack) {
  start_with_lines();
  split_current_window(TRUE, 1);  // 11 rows each
  Window* current = ed->current_window;
  Window* lower = window_at(1);
  lower->top_line = line_at(0);
  lower->dot_line = line_at(0);
  EXPECT_EQ(scroll_next_down(FALSE, 1), TRUE);
  EXPECT_EQ(ed->current_window, current);
  EXPECT_EQ(line_index(lower->top_line), 9);
  EXPECT_EQ(scroll_next_up(TRUE, 4), TRUE);
  EXPECT_EQ(line_index(lower->top_line), 5);
  EXPECT_EQ(line_index(current->top_line), 0);
}

}  // namespace

namespace {

TEST(Windows, TheSmallestArgumentReversesWithoutWrapping) {
  start_with_lines(30);
  ed->current_window->top_line = line_at(30);
  EXPECT_EQ(move_window_down(TRUE, int16_t(-32768)), TRUE);
  EXPECT_EQ(ed->current_window->top_line, line_at(0));
  split_current_window(FALSE, 1);
  EXPECT_EQ(grow_window(TRUE, int16_t(-32768)), FALSE);
  EXPECT_STREQ(ed->last_message, "Impossible change");
}

}  // namespace

namespace {

// Dot, marks and first column are copied from the window being split. The new window's colours
// come from the global settings, and the split window keeps its own.
TEST(Windows, TheNewWindowOfASplitCopiesTheViewButTakesTheGlobalColours) {
  start_with_lines(6);
  Window* current = ed->current_window;
  current->mark_line[3] = line_at(2);
  current->mark_offset[3] = 1;
  current->first_column = 9;
  current->fore_color = 2;
  ed->global_fore = 4;
  ed->global_back = 1;
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* added = window_at(1);
  EXPECT_EQ(added->dot_line, current->dot_line);
  EXPECT_EQ(added->mark_line[3], line_at(2));
  EXPECT_EQ(added->mark_offset[3], 1);
  EXPECT_EQ(added->first_column, 9);
  EXPECT_EQ(added->fore_color, 4);
  EXPECT_EQ(added->back_color, 1);
  EXPECT_EQ(added->force_row, 0);
  EXPECT_EQ(current->fore_color, 2);
}

// The flag lowers the minimum to zero text rows, though each window still takes its mode line row.
// Two rows lose one to the split, leaving 0 and 1. A window with no rows has none to give.
TEST(Windows, WithoutModeLinesATwoRowWindowStillSplits) {
  start_with_lines();
  ed->modeflag = false;
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);  // 11 + 11
  ASSERT_EQ(shrink_window(TRUE, 9), TRUE);
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 0}, {1, 1}, {3, 20}}));
  EXPECT_EQ(split_current_window(TRUE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Cannot split a 0 line window");
}

// The upper window ends with its mode line on row 11, so a lower neighbour has to start on row 12.
// With no window adjoining the gap, the delete fails without a message and before any count or row
// changes.
TEST(Windows, DeletingAWindowWithoutAFittingNeighbourChangesNothing) {
  start_with_lines();
  split_current_window(TRUE, 1);
  make_window_current(window_at(1));
  window_at(1)->top_row = 13;  // a gap below the upper mode line
  ed->last_message[0] = '\0';
  EXPECT_EQ(delete_window(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "");
  EXPECT_EQ(layout(), (Layout{{0, 11}, {13, 11}}));
  EXPECT_EQ(ed->current_buffer->window_count, 2);
}

// An equal size returns early with TRUE and causes no redraw.
TEST(ScreenSize, TheSameSizeChangesNothing) {
  start_with_lines();
  split_current_window(TRUE, 1);
  ed->screen_garbage = false;
  window_at(1)->flags = 0;
  EXPECT_EQ(change_screen_size(TRUE, 25), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 11}, {12, 11}}));
  EXPECT_EQ(window_at(1)->flags, 0);
  EXPECT_FALSE(ed->screen_garbage);
}

TEST(Windows, GrowingStopsThePartnerBelowAtTheEndOfItsBuffer) {
  start_with_lines();
  split_current_window(TRUE, 1);
  window_at(1)->top_line = line_at(38);
  ASSERT_EQ(grow_window(TRUE, 5), TRUE);
  EXPECT_EQ(window_at(1)->top_line, ed->current_buffer->header);
  EXPECT_EQ(layout(), (Layout{{0, 16}, {17, 6}}));
}

}  // namespace

namespace {

// With popflag set, window_popup() succeeds without opening a window, so neither the listing's
// window count nor its view mode changes.
TEST(Windows, WithPopUpListsAPopupLeavesTheWindowsAlone) {
  start_with_lines();
  ed->popflag = true;
  Buffer* listing = buffer_find("listing", true, BF_INVISIBLE);
  buffer_append_line(listing, "row");
  EXPECT_EQ(window_popup(listing), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 23}}));
  EXPECT_EQ(listing->window_count, 0);
  EXPECT_FALSE(listing->modes & MD_VIEW);
}

}  // namespace

namespace {

// The bottom window's start moves down 3 rows and its top line from 20 to 23, while the upper
// window simply shows more lines below its unchanged top. Giving up all 8 remaining rows is
// refused.
TEST(Windows, ShrinkingTheBottomWindowGivesRowsToTheOneAbove) {
  start_with_lines();
  split_current_window(TRUE, 1);
  make_window_current(window_at(1));
  ed->current_window->top_line = line_at(20);
  ASSERT_EQ(shrink_window(TRUE, 3), TRUE);
  EXPECT_EQ(layout(), (Layout{{0, 14}, {15, 8}}));
  EXPECT_EQ(line_index(ed->current_window->top_line), 23);
  EXPECT_EQ(line_index(window_at(0)->top_line), 0);
  EXPECT_EQ(shrink_window(TRUE, 8), FALSE);
  EXPECT_STREQ(ed->last_message, "Impossible change");
}

}  // namespace
