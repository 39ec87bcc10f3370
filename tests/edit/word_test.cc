/*
 * Checks the commands that work on words and paragraphs: motion, case changes, deletion, wrapping,
 * refilling, killing and counting. Most tests set a text, place the dot, run a command and compare
 * buffer, dot, kill buffer or message. Table-driven tests set the text again for each case because
 * the commands change it in place. Settings such as the fill column, the word characters, the wrap
 * hook and the buffer modes live in shared editor state, so a test sets those it needs before the
 * command runs.
 */
#include <string>

#include "command/command_loop.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/reflow.h"
#include "edit/word_chars.h"
#include "edit/word_commands.h"
#include "tests/edit/edit_fixture.h"

namespace {

using WordTest = EditTest;

// Digits and underscores belong to words, so "two_2" is one word from 4 to 9. A count of 2 from
// there passes "three" at 10 and lands on "four" in the next line. A negative count turns
// next_word into previous_word.
TEST_F(WordTest, WordMotionLandsOnWordStartsAndEnds) {
  set_text("one two_2 three\nfour");
  put_dot(0, 1);
  EXPECT_EQ(next_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 4);
  EXPECT_EQ(next_word(TRUE, 2), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 0);
  EXPECT_EQ(previous_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 10);
  put_dot(0, 5);
  EXPECT_EQ(end_of_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 9);
  EXPECT_EQ(next_word(TRUE, -1), TRUE);
  EXPECT_EQ(dot_offset(), 4);
  EXPECT_EQ(previous_word(FALSE, 1), FALSE);  // runs into the buffer's start
  EXPECT_EQ(dot_offset(), 0);
}

// The given set replaces the default one and is listed in byte order, capitals first. With "-" in
// the set, "well-known" is one word and the next starts at 11; "_" and "1" then separate words, so
// the following one is "x" at 15. After the second set_word_chars call the default set applies
// again, and the motion stops at "known", offset 5.
TEST_F(WordTest, WordCharsReplaceTheDefaultSet) {
  set_word_chars("-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  char text[WORD_CHARS_TEXT_SIZE];
  EXPECT_EQ(std::string(word_chars_text(text)),
            "-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  set_text("well-known a_1 x");
  EXPECT_EQ(next_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 11);
  EXPECT_EQ(next_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 15);
  set_word_chars("");
  EXPECT_STREQ(word_chars_text(text), "");
  put_dot(0, 0);
  EXPECT_EQ(next_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 5);
  EXPECT_TRUE(is_word_char('_'));
  EXPECT_FALSE(is_word_char('-'));
}

// Blanks before a word are skipped and the count says how many words change, so 2 leaves "mIXed"
// alone. "world_x" is one word, so capitalizing raises just its first letter. A count of 0
// succeeds without a change, while a negative count fails.
TEST_F(WordTest, WordCaseCommands) {
  struct Case {
    int (*command)(int, int16_t);
    int16_t n;
    const char* after;
  } cases[] = {
      {case_word_upper, 2, "  HELLO WORLD_X mIXed"},
      {case_word_lower, 3, "  hello world_x mixed"},
      {case_word_capitalize, 3, "  Hello World_x Mixed"},
      {case_word_upper, 0, "  hello wORLD_x mIXed"},
  };
  for (const Case& c : cases) {
    set_text("  hello wORLD_x mIXed");
    EXPECT_EQ(c.command(TRUE, c.n), TRUE);
    EXPECT_EQ(buffer_text(), c.after);
  }
  EXPECT_EQ(case_word_upper(TRUE, -1), FALSE);
}

// A count of 1 or more also takes the blanks after the last word, while 0 takes the word alone,
// which leaves both blanks around "two". Starting at a line's end, the break and the indent go
// too: "ab" joins "ef" and "\r  cd " is killed. Deleting "last" takes its line end with it.
TEST_F(WordTest, DeleteNextWordTakesTheWordAndTheBlanksAfterIt) {
  struct Case {
    const char* before;
    int line, offset;
    int16_t n;
    const char* after;
    const char* killed;
  } cases[] = {
      {"one two three", 0, 0, 1, "two three", "one "},
      {"one two three", 0, 1, 2, "othree", "ne two "},
      {"one two three", 0, 4, 0, "one  three", "two"},
      {"ab\n  cd ef", 0, 2, 1, "abef", "\r  cd "},
      {"last", 0, 0, 1, "", "last\r"},
  };
  for (const Case& c : cases) {
    set_text(c.before);
    // Empties the kill buffer, so kill_text below shows this case alone.
    kill_clear();
    put_dot(c.line, c.offset);
    EXPECT_EQ(delete_next_word(TRUE, c.n), TRUE) << c.before;
    EXPECT_EQ(buffer_text(), c.after) << c.before;
    EXPECT_EQ(kill_text(), c.killed) << c.before;
  }
}

// Blanks between the word and the dot are killed with it, as in "def  ". From inside a word just
// the part before the dot goes: at offset 5 of "abc def" that is "d". Unlike delete_next_word, a
// count of 0 is refused.
TEST_F(WordTest, DeletePreviousWordKillsBackToTheWordStart) {
  struct Case {
    const char* before;
    int offset;
    int16_t n;
    const char* after;
    const char* killed;
  } cases[] = {
      {"abc def  ", 9, 1, "abc ", "def  "},
      {"abc def", 5, 1, "abc ef", "d"},
      {"abc def", 7, 2, "", "abc def"},
      {"abc", 2, 1, "c", "ab"},
  };
  for (const Case& c : cases) {
    set_text(c.before);
    kill_clear();
    put_dot(0, c.offset);
    EXPECT_EQ(delete_previous_word(TRUE, c.n), TRUE) << c.before;
    EXPECT_EQ(buffer_text(), c.after) << c.before;
    EXPECT_EQ(kill_text(), c.killed) << c.before;
  }
  EXPECT_EQ(delete_previous_word(TRUE, 0), FALSE);
}

// The break replaces the blank at offset 7, and the dot stays behind the last byte typed, now at
// (1,4). A window scrolled sideways returns to column 0, as the dot is near the left edge again.
// Without a usable blank, the break goes to the end of the line.
TEST_F(WordTest, WrapWordMovesTheWordBeingTypedToANewLine) {
  set_text("aaa bbb cccc");
  put_dot(0, 12);
  ed->current_window->first_column = 5;
  EXPECT_EQ(wrap_word(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "aaa bbb\ncccc");
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 4);
  EXPECT_EQ(ed->current_window->first_column, 0);

  set_text("abcdefghij");
  put_dot(0, 10);
  EXPECT_EQ(wrap_word(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "abcdefghij\n");
  set_text(" abcdefghij");  // the blank at offset 0 is no place to break
  put_dot(0, 11);
  EXPECT_EQ(wrap_word(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), " abcdefghij\n");
  set_text("a b\n\x01");  // a scan starting at offset 0 stays on its line
  put_dot(1, 1);
  EXPECT_EQ(wrap_word(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "a b\n\x01\n");
}

// The dot at column 10 is past the fill column 8, so the hook first splits the line at the blank
// before "cc"; the line break asked for then follows "cc".
TEST_F(WordTest, NewlineRunsTheWrapHookPastTheFillColumn) {
  ed->current_buffer->modes |= MD_WRAP;
  ed->wraphook = KeyBinding{0, BIND_COMMAND, wrap_word, nullptr};
  ed->fillcol = 8;
  set_text("aaa bbb cc");
  put_dot(0, 10);
  EXPECT_EQ(newline(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "aaa bbb\ncc\n");
}

// Blanks are overwritten with \r, so the length stays the same. A line may fill the width exactly:
// "abcd efghi" has 10 columns and stays whole, while "abcd efghijk" would need 12 and breaks at
// offset 4. A word longer than the width is left uncut and the break comes after it. Tabs count to
// their stop: with stops every 8 columns, "ab\tcd" reaches column 10, so "ef" moves down.
TEST_F(WordTest, ReflowBreaksAtTheLastBlankBeforeTheFillColumn) {
  struct Case {
    const char* before;
    int fill;
    const char* after;
  } cases[] = {
      {"abcd efghijk mn", 10, "abcd\refghijk mn"},
      {"abcd efghi jkl", 10, "abcd efghi\rjkl"},
      {"abcdefghijklmno pq", 10, "abcdefghijklmno\rpq"},
      {"ab\tcd ef", 10, "ab\tcd\ref"},
      {"a b c d", 3, "a b\rc d"},
      {"", 10, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    reflow(reinterpret_cast<uint8_t*>(text.data()), int32_t(text.size()), c.fill);
    EXPECT_EQ(text, c.after) << c.before;
  }
}

// The paragraph around the dot is joined and broken again, while text beyond the blank lines
// stays. In the last case the dot is on "g" at (0,7); the blank at offset 4 becomes the break, so
// "g" is then at (1,2).
TEST_F(WordTest, FillParagraphRefillsAndKeepsTheDotOnItsByte) {
  ed->fillcol = 10;
  set_text("intro\n\nabcd\nefghijk mn\n\nnext");
  put_dot(3, 4);
  EXPECT_EQ(fill_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "intro\n\nabcd\nefghijk mn\n\nnext");
  EXPECT_EQ(dot_line_index(), 3);
  EXPECT_EQ(dot_offset(), 4);

  set_text("abcd efghi\njkl\n\nnext");
  put_dot(1, 1);
  EXPECT_EQ(fill_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "abcd efghi\njkl\n\nnext");
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 1);

  set_text("abcd efghijk\nmn");
  put_dot(0, 7);
  EXPECT_EQ(fill_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "abcd\nefghijk mn");
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 2);
}

TEST_F(WordTest, FillParagraphOnNothingChangesNothing) {
  ed->fillcol = 10;
  buffer_clear(ed->current_buffer);
  EXPECT_EQ(fill_paragraph(FALSE, 1), TRUE);
  // An empty buffer is a header linked to itself; filling must not add a line to it.
  EXPECT_EQ(ed->current_buffer->header->next, ed->current_buffer->header);
  set_text("\n\n");
  EXPECT_EQ(fill_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "\n\n");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
  ed->fillcol = 0;
  set_text("a b");
  EXPECT_EQ(fill_paragraph(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "No fill column set");
}

// The whole paragraph goes, from its first byte and not from the dot, together with the blank line
// after it. A negative count succeeds and does nothing.
TEST_F(WordTest, KillParagraph) {
  set_text("one\ntwo\n\nthree\n\nfour");
  put_dot(0, 1);
  EXPECT_EQ(kill_paragraph(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "three\n\nfour");
  EXPECT_EQ(kill_text(), "one\rtwo\r\r");
  EXPECT_EQ(kill_paragraph(TRUE, -1), TRUE);
  EXPECT_EQ(buffer_text(), "three\n\nfour");
  ed->current_buffer->modes |= MD_VIEW;
  put_mark(0, 1);
  EXPECT_EQ(kill_paragraph(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "three\n\nfour");
  // A refused command must leave the mark where the user put it, so the view mode test has to come
  // before the mark is touched.
  EXPECT_EQ(ed->current_window->mark_line[0], line_at(0));
  EXPECT_EQ(ed->current_window->mark_offset[0], 1);

  ed->current_buffer->modes &= uint16_t(~MD_VIEW);
  set_text("one\ntwo\n\nthree\n\nfour");
  // Forgets the earlier kills, so the first paragraph starts a new kill buffer and the second is
  // appended to it within the same command.
  ed->last_command_flags = 0;
  EXPECT_EQ(kill_paragraph(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "four");
  EXPECT_EQ(kill_text(), "one\rtwo\r\rthree\r\r");  // both paragraphs can be yanked back
}

TEST_F(WordTest, WordChangesAreRefusedInViewMode) {
  // At width 3 "ab cd" would have to be broken, so a fill_paragraph that was not refused would
  // show in the text. For case_word_lower the text is lower case already, and the message alone
  // proves the refusal.
  ed->fillcol = 3;
  set_text("ab cd\nef");
  ed->current_buffer->modes |= MD_VIEW;
  for (auto command : {case_word_upper, case_word_lower, case_word_capitalize, delete_next_word,
                       delete_previous_word, fill_paragraph}) {
    put_dot(0, 2);
    ed->last_message[0] = '\0';
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(buffer_text(), "ab cd\nef");
    EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
  }
}

// The line break counts as a character: "abc def\n" gives 8, and 8 / 2 words is 4.00. The line
// holding the region's end counts even at offset 0, unlike in region_lines. Here "_" separates
// words, so "a_b, c" has three. The long texts check that averages of 201 and 1000 are printed in
// full.
TEST_F(WordTest, CountWordsReportsTotalsAndTheAverage) {
  set_text("abc def\nx");
  put_mark(1, 0);
  EXPECT_EQ(count_words(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Words 2 Chars 8 Lines 2 Avg chars/word 4.00");
  set_text("a_b, c");
  put_mark(0, 6);
  EXPECT_EQ(count_words(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Words 3 Chars 6 Lines 1 Avg chars/word 2.00");
  set_text(std::string(400, 'x') + " y");
  put_mark(0, 402);
  EXPECT_EQ(count_words(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Words 2 Chars 402 Lines 1 Avg chars/word 201.00");
  set_text(std::string(1000, 'x'));
  put_mark(0, 1000);
  EXPECT_EQ(count_words(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "Words 1 Chars 1000 Lines 1 Avg chars/word 1000.00");
}

}  // namespace
