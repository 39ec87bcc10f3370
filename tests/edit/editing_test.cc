/*
 * Tests the commands that change text, along with the mode, message and position commands, by
 * calling them directly. Each command takes a flag that says whether a numeric argument was given
 * and the argument itself, and returns TRUE or FALSE; many act differently when the flag is set,
 * even for the same number. Tests set up the text, dot and marks through the fixture, then check
 * the buffer, the kill buffer, the dot or the last message. Commands that prompt read keys queued
 * beforehand by test_type().
 */
#include <string>

#include "command/command_loop.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "tests/edit/edit_fixture.h"

namespace {

using EditingTest = EditTest;

TEST_F(EditingTest, TransposeSwapsAroundTheDotOrBeforeALineEnd) {
  struct Case {
    const char* text;
    int offset;
    int result;
    const char* after;
  } cases[] = {
      {"ab", 1, TRUE, "ba"},    {"abc", 3, TRUE, "acb"}, {"abc", 0, FALSE, "abc"},
      {"a", 1, FALSE, "a"},     {"", 0, FALSE, ""},
  };
  for (const Case& c : cases) {
    set_text(c.text);
    put_dot(0, c.offset);
    EXPECT_EQ(transpose_characters(FALSE, 1), c.result) << c.text;
    EXPECT_EQ(buffer_text(), c.after) << c.text;
    EXPECT_EQ(dot_offset(), c.offset) << c.text;
  }
}

TEST_F(EditingTest, SoftTabsAreSetByAnArgumentAndFillToTheNextStop) {
  set_text("a");
  put_dot(0, 1);
  // With an argument the command only stores the tab width and inserts nothing. The next call,
  // without one, goes from column 1 to the stop at 4 with three spaces.
  EXPECT_EQ(handle_tab(TRUE, 4), TRUE);
  EXPECT_EQ(ed->softtab, 4);
  EXPECT_EQ(buffer_text(), "a");
  EXPECT_EQ(handle_tab(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "a   ");
  // Zero returns to real tab characters, and a negative width is refused.
  EXPECT_EQ(handle_tab(TRUE, 0), TRUE);
  EXPECT_EQ(handle_tab(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "a   \t");
  EXPECT_EQ(handle_tab(TRUE, -1), FALSE);
}

TEST_F(EditingTest, TabInOverModeMovesToTheNextStopWithoutInserting) {
  ed->current_buffer->modes |= MD_OVER;
  set_text("abcdefghijkl\nabcde");
  put_dot(0, 3);
  EXPECT_EQ(handle_tab(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 8);
  // This line ends at column 5, before the stop at 8, so the dot halts at the line end.
  put_dot(1, 3);
  EXPECT_EQ(handle_tab(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 5);
  EXPECT_EQ(buffer_text(), "abcdefghijkl\nabcde");
  // 4100 tabs of 8 columns give 32800, more than a signed 16-bit number holds. That column is
  // itself a stop, so the next one is 32808, eight x's further on.
  set_text(std::string(4100, '\t') + "xxxxxxxxxx");  // the dot at column 32800
  put_dot(0, 4100);
  EXPECT_EQ(handle_tab(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 4108);
}

TEST_F(EditingTest, HardTabBelowOneIsRefused) {
  EXPECT_EQ(set_hard_tab(0), FALSE);
  EXPECT_EQ(set_hard_tab(-3), FALSE);
  EXPECT_EQ(ed->hardtab, 8);
  EXPECT_EQ(set_hard_tab(4), TRUE);
  EXPECT_EQ(ed->hardtab, 4);
}

struct TabCase {
  int (*command)(int, int16_t);
  const char* before;
  int offset;
  const char* after;
};

TEST_F(EditingTest, DetabEntabAndTrimOneLine) {
  // A tab fills to the next multiple of 8 and not by a fixed amount: after "a" it becomes seven
  // spaces. The control byte counts as one position here, so the tab after it also gives seven.
  // Entab turns "x" and ten spaces, 11 columns, into a tab to column 8 and three spaces. Trim
  // removes blanks only after the dot, so offset 4 keeps two of the four.
  const TabCase cases[] = {
      {detab_line, "a\tb", 0, "a       b"},
      {detab_line, "\t\x01\tx", 0, "        \x01       x"},
      {entab_line, "        x", 0, "\tx"},
      {entab_line, " x", 0, " x"},
      {entab_line, "x          ", 0, "x\t   "},
      {entab_line, "x         y", 0, "x\t  y"},
      {entab_line, "ab\t  c", 0, "ab\t  c"},
      {entab_line, "a b", 0, "a b"},
      {trim_line, "ab \t ", 0, "ab"},
      {trim_line, "ab cd  ", 3, "ab cd"},
      {trim_line, "ab    ", 4, "ab  "},
  };
  for (const TabCase& c : cases) {
    // The second line shows that an argument of 1 converts only the dot's line, and gives the dot
    // a line to end on.
    set_text(std::string(c.before) + "\nnext");
    put_dot(0, c.offset);
    EXPECT_EQ(c.command(TRUE, 1), TRUE) << c.before;
    EXPECT_EQ(buffer_text(), std::string(c.after) + "\nnext") << c.before;
    EXPECT_EQ(dot_line_index(), 1) << c.before;
  }
}

TEST_F(EditingTest, TabConversionsCoverTheRegionWithoutAnArgument) {
  set_text("x\n\ta\n\tb\n\tc");
  // The region runs from the mark's line up to the dot's line but leaves that one out, as the dot
  // is at its start. The mark's line is converted whole, although the mark is at offset 1.
  put_dot(3, 0);
  put_mark(1, 1);
  EXPECT_EQ(detab_line(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "x\n        a\n        b\n\tc");
  set_text("\ta\n\tb\n\tc");
  put_dot(2, 0);
  // A negative count works upwards from the dot's line and includes it, so -2 converts the last
  // two lines.
  EXPECT_EQ(detab_line(TRUE, -2), TRUE);
  EXPECT_EQ(buffer_text(), "\ta\n        b\n        c");
  set_text("\ta");
  EXPECT_EQ(detab_line(FALSE, 1), TRUE);  // no mark: nothing to do
  EXPECT_EQ(buffer_text(), "\ta");
}

TEST_F(EditingTest, ATabThatCannotBecomeSpacesStaysInItsFullLine) {
  // Eight spaces in place of the tab would make the line too long.
  const std::string full = "\t" + std::string(MAX_LINE_LENGTH - 4, 'x');
  for (auto command : {detab_line, entab_line}) {
    set_text(full);
    EXPECT_EQ(command(TRUE, 1), FALSE);
    EXPECT_EQ(buffer_text(), full);
    EXPECT_GE(dot_offset(), 0);
    EXPECT_LE(dot_offset(), line_at(0)->used);
  }
}

TEST_F(EditingTest, TrimMovesOtherPositionsBackToTheNewLineEnd) {
  set_text("ab    ");
  // The mark is at the old line end; once the line shrinks to two characters, offset 6 would lie
  // beyond it.
  put_mark(0, 6);
  EXPECT_EQ(trim_line(TRUE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ab");
  EXPECT_EQ(ed->current_window->mark_offset[0], 2);
}

TEST_F(EditingTest, CountsPast32767LinesStayPositive) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "\tx\n";
  set_text(text);
  // With the mark on the header and the dot on the first line, the region covers all 40001 lines,
  // the last of them empty; that count would turn negative in 16 bits.
  put_mark(-1, 0);
  EXPECT_EQ(detab_line(FALSE, 1), TRUE);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(line_at(39999)->text()), 9), "        x");
  put_dot(-1, 0);
  EXPECT_EQ(buffer_position(FALSE, 1), TRUE);
  // Each of the 40000 lines is now nine characters and a line end, and the empty last line adds
  // one: 400001. The end of the buffer counts as a line of its own, hence 40002.
  EXPECT_STREQ(ed->last_message, "Line 40002/40002 Col 0/0 Char 400001/400001 (100%) char = 0xD");
}

TEST_F(EditingTest, KillToEndOfLineTwiceAppendsTheLineEndThenTheLine) {
  set_text("ab\ncd");
  put_dot(0, 2);
  EXPECT_EQ(kill_to_end_of_line(FALSE, 1), TRUE);
  // Hands the flags on as between two typed commands, so that the second kill sees the first and
  // appends to it.
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
  EXPECT_EQ(kill_to_end_of_line(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ab");
  EXPECT_EQ(kill_text(), "\rcd");
}

TEST_F(EditingTest, KillToEndOfLineByArgument) {
  struct Case {
    int f;
    int16_t n;
    int result;
    const char* after;
    // The dot stands before the last "o" of "two". No argument kills to the line end but spares
    // the break, 0 kills back to the line start, a positive count takes that many line ends, and a
    // negative one goes back to the start of an earlier line. A count beyond the available lines
    // kills nothing.
    const char* killed;
  } cases[] = {
      {FALSE, 1, TRUE, "one\ntw\nthree", "o"},
      {TRUE, 0, TRUE, "one\no\nthree", "tw"},
      {TRUE, 1, TRUE, "one\ntwthree", "o\r"},
      {TRUE, 2, TRUE, "one\ntw", "o\rthree\r"},
      {TRUE, 3, FALSE, "one\ntwo\nthree", ""},
      {TRUE, -1, TRUE, "o\nthree", "one\rtw"},
      {TRUE, -2, FALSE, "one\ntwo\nthree", ""},
  };
  for (const Case& c : cases) {
    set_text("one\ntwo\nthree");
    // Empties the kill buffer so that each case shows its own kill only, and a refused one shows
    // none.
    kill_clear();
    put_dot(1, 2);
    EXPECT_EQ(kill_to_end_of_line(c.f, c.n), c.result) << c.n;
    EXPECT_EQ(buffer_text(), c.after) << c.n;
    EXPECT_EQ(kill_text(), c.killed) << c.n;
  }
}

TEST_F(EditingTest, DeleteCharactersKillOnlyWithAnArgument) {
  set_text("abcdef");
  put_dot(0, 3);
  EXPECT_EQ(delete_previous_character(FALSE, 1), TRUE);
  EXPECT_EQ(kill_text(), "");
  EXPECT_EQ(delete_next_character(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "abf");
  EXPECT_EQ(kill_text(), "de");
  // A negative count deletes backwards, here the "ab" before the dot.
  EXPECT_EQ(delete_next_character(TRUE, -2), TRUE);
  EXPECT_EQ(buffer_text(), "f");
  EXPECT_EQ(delete_previous_character(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "f");
  EXPECT_EQ(dot_offset(), 0);
  put_dot(0, 1);
  EXPECT_EQ(delete_previous_character(TRUE, 2), FALSE);  // too few: nothing goes
  EXPECT_EQ(buffer_text(), "f");
  EXPECT_EQ(dot_offset(), 0);  // the failed motion leaves the dot where it stopped
}

TEST_F(EditingTest, DeleteBlankLinesRemovesTheWholeRun) {
  struct Case {
    const char* before;
    int dot_line;
    const char* after;
  } cases[] = {
      {"a\n\n\n\nb", 0, "a\nb"},
      {"a\n\n\n\nb", 2, "a\nb"},
      {"\n\n\nb", 1, "\nb"},
      {"a\nb", 0, "a\nb"},
      {"a\n\n", -1, "a"},
  };
  for (const Case& c : cases) {
    set_text(c.before);
    put_dot(c.dot_line, 0);
    EXPECT_EQ(delete_blank_lines(FALSE, 1), TRUE) << c.before;
    EXPECT_EQ(buffer_text(), c.after) << c.before;
  }
}

TEST_F(EditingTest, OpenLineKeepsTheDotBeforeTheNewBreaks) {
  set_text("abcd");
  put_dot(0, 2);
  EXPECT_EQ(open_line(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "ab\n\ncd");
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 2);
}

TEST_F(EditingTest, NewlineAndIndentCopiesTheIndentationAsTabsAndSpaces) {
  set_text("  \t  x");  // indentation column 10
  put_dot(0, 6);
  // The new indentation is built from the column and not copied byte by byte: 10 becomes one tab
  // and two spaces, without the two spaces that stood before the tab.
  EXPECT_EQ(newline_and_indent(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "  \t  x\n\t  ");
}

TEST_F(EditingTest, NewlineInOverModeOnlyMovesDown) {
  ed->current_buffer->modes |= MD_OVER;
  set_text("abc\ndef");
  put_dot(0, 2);
  EXPECT_EQ(newline(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "abc\ndef");
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 0);
}

TEST_F(EditingTest, BufferPositionReport) {
  // An empty buffer has a total of 0 characters, and the percentage must still come out as 0.
  buffer_clear(ed->current_buffer);
  EXPECT_EQ(buffer_position(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Line 1/1 Col 0/0 Char 0/0 (0%) char = 0xD");
  set_text("a\tb\nxyz");
  put_dot(0, 2);
  EXPECT_EQ(buffer_position(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Line 1/3 Col 8/9 Char 2/8 (25%) char = 0x62");
  put_dot(-1, 0);
  EXPECT_EQ(buffer_position(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Line 3/3 Col 0/0 Char 8/8 (100%) char = 0xD");
  set_text(std::string(4100, '\t') + "x");
  put_dot(0, 4100);
  EXPECT_EQ(buffer_position(FALSE, 1), TRUE);
  // The percentage is cut and not rounded: 4100 of 4102 is 99.95, shown as 99.
  EXPECT_STREQ(ed->last_message, "Line 1/2 Col 32800/32801 Char 4100/4102 (99%) char = 0x78");
}

TEST_F(EditingTest, ModeAndColourNames) {
  Window* wp = ed->current_window;
  test_type("cmode\r");
  EXPECT_EQ(add_mode(FALSE, 1), TRUE);
  EXPECT_TRUE(ed->current_buffer->modes & MD_CMODE);
  // The same commands take colour names: the capitalised ones here set the foreground and the
  // lower-case one the background, even through delete_mode().
  test_type("Blue\r");
  EXPECT_EQ(add_mode(FALSE, 1), TRUE);
  EXPECT_EQ(wp->fore_color, 4);
  test_type("lred\r");
  EXPECT_EQ(delete_mode(FALSE, 1), TRUE);
  EXPECT_EQ(wp->back_color, 9);
  test_type("White\r");
  EXPECT_EQ(add_global_mode(FALSE, 1), TRUE);
  EXPECT_EQ(ed->global_fore, 15);
  test_type("rep\r");
  EXPECT_EQ(add_mode(FALSE, 1), TRUE);
  test_type("over\r");
  EXPECT_EQ(add_mode(FALSE, 1), TRUE);
  // Over and replace modes exclude each other, so adding one has to clear the other.
  EXPECT_EQ(ed->current_buffer->modes & (MD_OVER | MD_REP), MD_OVER);
  test_type("wrap\r");
  EXPECT_EQ(add_global_mode(FALSE, 1), TRUE);
  test_type("wrap\r");
  EXPECT_EQ(delete_global_mode(FALSE, 1), TRUE);
  EXPECT_EQ(ed->global_modes, 0);
  test_type("bogus\r");
  EXPECT_EQ(add_mode(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "No such mode!");
}

TEST_F(EditingTest, ToggleOverModeCyclesInsertOverRep) {
  uint16_t& modes = ed->current_buffer->modes;
  const uint16_t cycle[] = {MD_OVER, MD_REP, 0, MD_OVER};
  for (uint16_t expected : cycle) {
    EXPECT_EQ(toggle_over_mode(FALSE, 1), TRUE);
    EXPECT_EQ(modes & (MD_OVER | MD_REP), expected);
  }
}

TEST_F(EditingTest, TypedStringsAndMessages) {
  set_text("xyz");
  test_type("ab\x1b");
  // The count's sign is ignored for the insertion, so -2 inserts the string twice.
  EXPECT_EQ(insert_string(TRUE, -2), TRUE);
  EXPECT_EQ(buffer_text(), "ababxyz");
  test_type("Q\x1b");
  EXPECT_EQ(overwrite_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ababQyz");
  // The percent sign must reach the message line as plain text and not as the start of a format.
  test_type("100% sure\r");
  EXPECT_EQ(write_message(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "100% sure");
  EXPECT_EQ(clear_message_line(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "");
  EXPECT_EQ(set_fill_column(TRUE, 30), TRUE);
  EXPECT_EQ(ed->fillcol, 30);
  EXPECT_STREQ(ed->last_message, "[Fill column is 30]");
}

TEST_F(EditingTest, QuoteCharacterInsertsAnyByte) {
  set_text("");
  test_type("\r");
  EXPECT_EQ(quote_character(TRUE, 3), TRUE);
  // The bytes stay in the line as they are; a line break would show as "\n" here. One typed key
  // serves all three insertions.
  EXPECT_EQ(buffer_text(), "\r\r\r");
}

TEST_F(EditingTest, ChangesAreRefusedInViewMode) {
  set_text("a\tb  ");
  ed->current_buffer->modes |= MD_VIEW;
  int (*const commands[])(int, int16_t) = {transpose_characters, detab_line, entab_line,
                                           trim_line, open_line, newline, kill_to_end_of_line,
                                           delete_blank_lines, delete_next_character};
  for (auto command : commands) EXPECT_EQ(command(TRUE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "a\tb  ");
  EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
}

}  // namespace
