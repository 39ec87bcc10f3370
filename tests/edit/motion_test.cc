/*
 * Calls the motion, mark and line-killing commands straight on a small buffer and checks the
 * result, the dot and at times the window's top line. A line index of -1 means the buffer's
 * header, the place past the last line. Commands whose effect depends on the one before them go
 * through run(), which hands the flags on; the others are called directly. Many steps start from
 * the dot the step before left, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "command/command_loop.h"
#include "core/line.h"
#include "core/line_commands.h"
#include "edit/motion_commands.h"
#include "tests/edit/edit_fixture.h"

namespace {

// Runs a command as the command loop does: fresh this-command flags, and
// the flags of the one before it as the last-command flags.
int run(CommandFunction command, int f = FALSE, int n = 1) {
  // The old flags have to be saved before they are cleared: vertical motion keeps its goal column,
  // and delete_line appends to the kill, only when the command before is seen to allow it.
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
  return command(f, int16_t(n));
}

using MotionTest = EditTest;

TEST_F(MotionTest, CharactersStopAtTheEndsOfTheBuffer) {
  set_text("ab\ncd");
  EXPECT_EQ(backward_character(FALSE, 1), FALSE);
  // A line end counts as one character: a, b and the newline make 3.
  EXPECT_EQ(forward_character(TRUE, 3), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 0);
  EXPECT_EQ(forward_character(TRUE, -1), TRUE);
  EXPECT_EQ(dot_offset(), 2);
  // A count too large still moves as far as it can, and FALSE tells that it fell short.
  EXPECT_EQ(forward_character(TRUE, 100), FALSE);
  EXPECT_EQ(dot_line_index(), -1);
  EXPECT_EQ(forward_character(FALSE, 1), FALSE);
  EXPECT_EQ(dot_line_index(), -1);
  // The opposite of -32768 does not fit in 16 bits; the call must still return, and the buffer is
  // far too short for such a count either way.
  EXPECT_EQ(backward_character(TRUE, int16_t(-32768)), FALSE);
}

TEST_F(MotionTest, NextLineOntoTheEndAndPast) {
  set_text("a\nb\nc");
  put_dot(1, 0);
  // Only two steps are left here, to c and to the end, yet a partial move is TRUE; FALSE comes
  // only when the dot cannot move at all.
  EXPECT_EQ(run(next_line, TRUE, 5), TRUE);
  EXPECT_EQ(dot_line_index(), -1);
  EXPECT_EQ(run(next_line), FALSE);
  EXPECT_EQ(run(previous_line, TRUE, 9), TRUE);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(run(previous_line), FALSE);
}

TEST_F(MotionTest, GoalColumnSurvivesShortLinesUntilAnotherCommand) {
  set_text("0123456789ab\nxyz\n0123456789ab\nshort\n0123456789ab");
  // Column 10 is the goal. The short lines clip the offset to 3 and 5 but leave the goal alone, so
  // the long line between them gets 10 back.
  put_dot(0, 10);
  run(next_line);
  EXPECT_EQ(dot_offset(), 3);
  run(next_line);
  EXPECT_EQ(dot_offset(), 10);
  run(next_line);
  EXPECT_EQ(dot_offset(), 5);
  run(forward_character);  // ends the vertical run: the column is now 0
  EXPECT_EQ(dot_line_index(), 4);
  run(previous_line);
  EXPECT_EQ(dot_offset(), 0);
}

TEST_F(MotionTest, GoalColumnPastSixteenBits) {
  // With tab stops every 8 columns this is more than 32767, the largest signed 16-bit number.
  std::string tabs(5000, '\t');  // 40000 columns
  set_text(tabs + "x\n" + tabs + "yz");
  put_dot(0, 5000);
  EXPECT_EQ(run(next_line), TRUE);
  EXPECT_EQ(dot_offset(), 5000);
  run(forward_character);
  EXPECT_EQ(run(previous_line), TRUE);
  EXPECT_EQ(dot_offset(), 5001);  // column 40001 is past the x: the end
}

TEST_F(MotionTest, PageMotionKeepsAGoalColumnPastSixteenBits) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::string(5000, '\t') + "x\n";  // 40000 columns each
  set_text(text);
  put_dot(0, 5000);
  // Clears whatever flags set-up left, so that next_page takes its goal column from the dot and
  // not from an earlier vertical move.
  ed->this_command_flags = 0;
  EXPECT_EQ(run(next_page), TRUE);
  EXPECT_GT(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 5000);
}

TEST_F(MotionTest, GoalColumnOverTabsAndControlBytes) {
  set_text("a\tb\n\x01x\xc8y");
  struct {
    // The tab spans columns 1 to 7, so a goal inside it stays on the tab at offset 1; 8 is the b,
    // and 20 is past the end, at offset 3.
    int goal, offset;
  } cases[] = {{0, 0}, {1, 1}, {5, 1}, {7, 1}, {8, 2}, {20, 3}};
  for (auto c : cases) {
    ed->goal_column = int16_t(c.goal);
    EXPECT_EQ(goal_offset(line_at(0)), c.offset) << "goal " << c.goal;
  }
  put_dot(1, 2);  // ^A takes two columns, then x
  EXPECT_EQ(current_column(false), 3);
  put_dot(1, 3);  // byte 200 takes one
  EXPECT_EQ(current_column(false), 4);
  // With stops every 4 columns the tab ends at column 4, and the b makes it 5.
  ed->hardtab = 4;
  put_dot(0, 3);
  EXPECT_EQ(current_column(false), 5);
}

TEST_F(MotionTest, ColumnsOfIndentationAndMovingToAColumn) {
  set_text("  \t x = 1;");
  put_dot(0, 7);
  // With true the count stops at the first character that is not blank: two spaces, a tab to 8 and
  // a space give 9. With false it runs on to the dot, over "x =", to 12.
  EXPECT_EQ(current_column(true), 9);
  EXPECT_EQ(current_column(false), 12);
  put_dot(0, 1);
  EXPECT_EQ(current_column(true), 1);
  // Unlike goal_offset, which stays before a tab that spans the goal, this stops at the first
  // place that reaches the column.
  EXPECT_EQ(move_to_column(5), TRUE);
  EXPECT_EQ(dot_offset(), 3);  // the tab reaches column 8
  // The line is only 15 columns wide, so the dot is left at its end and the result is FALSE.
  EXPECT_EQ(move_to_column(40), FALSE);
  EXPECT_EQ(dot_offset(), 10);
}

TEST_F(MotionTest, LineNumbersCountToTheEnd) {
  set_text("a\nb\nc");
  EXPECT_EQ(line_number(ed->current_buffer, line_at(0)), 1);
  EXPECT_EQ(line_number(ed->current_buffer, line_at(2)), 3);
  EXPECT_EQ(line_number(ed->current_buffer, ed->current_buffer->header), 4);
}

TEST_F(MotionTest, GotoLine) {
  set_text("a\nbb\nccc");
  EXPECT_EQ(goto_line(TRUE, 0), FALSE);
  EXPECT_EQ(goto_line(TRUE, -3), FALSE);
  EXPECT_EQ(goto_line(TRUE, 3), TRUE);
  EXPECT_EQ(dot_line_index(), 2);
  EXPECT_EQ(goto_line(TRUE, 99), TRUE);
  EXPECT_EQ(dot_line_index(), -1);
  // Without an argument the number comes from the typed reply, its leading blank skipped, and n is
  // ignored.
  test_type(" 2\r");
  EXPECT_EQ(goto_line(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(goto_line(FALSE, 1), ABORT);  // no keys left: ^G
  EXPECT_STREQ(ed->last_message, "[Aborted]");
  buffer_clear(ed->current_buffer);
  EXPECT_EQ(goto_line(TRUE, 1), FALSE);
}

TEST_F(MotionTest, FileAndScreenEnds) {
  set_text("1\n2\n3\n4\n5");
  Window* wp = ed->current_window;
  wp->top_line = line_at(1);
  wp->rows = 3;
  end_of_screen(FALSE, 1);
  EXPECT_EQ(dot_line_index(), 3);
  beginning_of_screen(FALSE, 1);
  EXPECT_EQ(dot_line_index(), 1);
  end_of_file(FALSE, 1);
  EXPECT_EQ(dot_line_index(), -1);
  beginning_of_file(FALSE, 1);
  EXPECT_EQ(dot_line_index(), 0);
  put_dot(2, 1);
  end_of_line(FALSE, 1);
  EXPECT_EQ(dot_offset(), 1);
  beginning_of_line(FALSE, 1);
  EXPECT_EQ(dot_offset(), 0);
}

TEST_F(MotionTest, PagesScrollByTheWindowLessTwoAndKeepTheRow) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += std::to_string(i) + (i < 59 ? "\n" : "");
  set_text(text);
  Window* wp = ed->current_window;
  // The numbers below rest on this height: a page is 23 - 2 = 21 lines.
  ASSERT_EQ(wp->rows, 23);
  wp->top_line = line_at(0);
  put_dot(3, 0);
  EXPECT_EQ(run(next_page), TRUE);
  EXPECT_EQ(line_index(wp->top_line), 21);
  EXPECT_EQ(dot_line_index(), 24);
  // An argument counts lines, not pages: the top goes from 21 to 16 and the dot from 24 to 19,
  // still on row 3.
  EXPECT_EQ(run(previous_page, TRUE, 5), TRUE);
  EXPECT_EQ(line_index(wp->top_line), 16);
  EXPECT_EQ(dot_line_index(), 19);
  EXPECT_EQ(run(previous_page), TRUE);
  EXPECT_EQ(line_index(wp->top_line), 0);  // never above the first line
  EXPECT_EQ(dot_line_index(), 3);
  EXPECT_EQ(run(next_page, TRUE, -4), TRUE);
  EXPECT_EQ(line_index(wp->top_line), 0);
  // Two rows less two would be no motion at all; a page is at least one line.
  wp->rows = 2;
  put_dot(1, 0);
  EXPECT_EQ(run(next_page), TRUE);
  EXPECT_EQ(line_index(wp->top_line), 1);
  EXPECT_TRUE(wp->flags & WF_HARD);
}

// A command run before the display caught up (keys typed ahead, a macro)
// can leave the dot outside the view: the page is then counted from the
// view that brings the dot back, here the buffer's start.
TEST_F(MotionTest, PagesFromADotOutsideTheViewCountFromItsView) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += std::to_string(i) + (i < 59 ? "\n" : "");
  const struct {
    CommandFunction command;
    int top, dot;
  } cases[] = {{next_page, 21, 21}, {previous_page, 0, 0}};
  for (const auto& c : cases) {
    set_text(text);
    Window* wp = ed->current_window;
    wp->top_line = line_at(40);
    put_dot(0, 0);
    EXPECT_EQ(run(c.command), TRUE);
    EXPECT_EQ(line_index(wp->top_line), c.top);
    EXPECT_EQ(dot_line_index(), c.dot);
  }
}

TEST_F(MotionTest, ParagraphsWithLeadAndFormatterLines) {
  set_text("first line\nof one\n\n  indented starts\nmore text\n.pp\nafter dot\nlast");
  put_dot(1, 2);
  EXPECT_EQ(previous_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 0);
  EXPECT_EQ(next_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 6);
  // No formatter lead is set yet, so ".pp" is ordinary text inside the paragraph.
  EXPECT_EQ(next_paragraph(FALSE, 1), TRUE);  // the indented one runs to the end
  EXPECT_EQ(dot_line_index(), 7);
  EXPECT_EQ(dot_offset(), 4);
  std::strcpy(ed->fmtlead, ".");
  put_dot(3, 0);
  EXPECT_EQ(next_paragraph(FALSE, 1), TRUE);  // a formatter line ends one
  EXPECT_EQ(dot_line_index(), 4);
  EXPECT_EQ(dot_offset(), 9);
  put_dot(7, 2);
  EXPECT_EQ(previous_paragraph(FALSE, 1), TRUE);  // stops below the formatter line
  EXPECT_EQ(dot_line_index(), 6);
  EXPECT_EQ(dot_offset(), 0);
  put_dot(4, 0);
  EXPECT_EQ(previous_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 3);
  EXPECT_EQ(dot_offset(), 2);  // on its first word
  ed->paralead[0] = '\0';
  put_dot(4, 0);
  EXPECT_EQ(previous_paragraph(FALSE, 1), TRUE);  // indentation no longer counts
  EXPECT_EQ(dot_line_index(), 3);
  // Fewer than nine paragraphs are left; the dot stops at the end of the last one and the result
  // is still TRUE.
  EXPECT_EQ(next_paragraph(TRUE, 9), TRUE);
  EXPECT_EQ(dot_line_index(), 7);
  EXPECT_EQ(dot_offset(), 4);
}

TEST_F(MotionTest, MarksAreNumberedModuloTen) {
  set_text("abc\ndef");
  put_dot(1, 2);
  // 13 becomes mark 3, and -1 below wraps up to 9, since a bare remainder would be negative and no
  // index into mark_line.
  EXPECT_EQ(set_mark(TRUE, 13), TRUE);
  EXPECT_STREQ(ed->last_message, "[Mark 3 set]");
  EXPECT_EQ(ed->current_window->mark_line[3], line_at(1));
  EXPECT_EQ(set_mark(TRUE, -1), TRUE);
  EXPECT_STREQ(ed->last_message, "[Mark 9 set]");
  put_dot(0, 0);
  EXPECT_EQ(exchange_point_and_mark(TRUE, 3), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(exchange_point_and_mark(TRUE, 3), TRUE);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 0);
  EXPECT_EQ(goto_mark(TRUE, 23), TRUE);
  EXPECT_EQ(dot_offset(), 2);
  EXPECT_EQ(remove_mark(TRUE, 3), TRUE);
  EXPECT_STREQ(ed->last_message, "[Mark 3 removed]");
  EXPECT_EQ(goto_mark(TRUE, 3), FALSE);
  EXPECT_STREQ(ed->last_message, "No mark 3 in this window");
  // Without an argument the mark is number 0, whatever n says.
  EXPECT_EQ(exchange_point_and_mark(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "No mark 0 in this window");
}

TEST_F(MotionTest, DeleteLineKillsWholeLinesAndKeepsTheColumn) {
  set_text("one\ntwo\nthree\nfour");
  put_dot(0, 2);
  EXPECT_EQ(run(delete_line, TRUE, 2), TRUE);
  // Killed line ends are kept as "\r", one for each line, the buffer's last line included.
  EXPECT_EQ(kill_text(), "one\rtwo\r");
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 2);
  EXPECT_EQ(run(delete_line), TRUE);  // follows a kill: appends
  EXPECT_EQ(kill_text(), "one\rtwo\rthree\r");
  EXPECT_EQ(ed->current_buffer->header->next->used, 4);
  // A command that is no kill comes between, so the next delete_line starts the kill text afresh
  // instead of appending.
  run(forward_character);
  EXPECT_EQ(run(delete_line), TRUE);
  EXPECT_EQ(kill_text(), "four\r");
}

}  // namespace
