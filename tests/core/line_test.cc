/*
 * Pins down the editing primitives that work at the current window's dot: insert, split, join,
 * delete, overwrite and reading or replacing the current line. A typical test fills the buffer
 * with set_lines(), places the dot with put_dot(), where -1 means the header line past the text,
 * and compares the result with buffer_text(). Alongside the text it checks what callers depend on:
 * room and length of a line, change flags, redraw flags and the message left on failure. The last
 * tests run tables of edits against a buffer that must not change.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/line.h"
#include "core/line_commands.h"
#include "tests/core/text_fixture.h"

namespace {

// Room grows in steps of 16: one byte gives 16, the next 15 fill it without growing, and five more
// need 21, which rounds to 32. Inserting on the header first makes a real line there.
TEST(LineInsert, GrowthRoundsTheRoomToSixteen) {
  start_test_editor();
  ASSERT_EQ(line_insert(1, 'a'), TRUE);  // at the end of an empty buffer
  EXPECT_EQ(line_at(0)->size, 16);
  EXPECT_EQ(line_at(0)->used, 1);
  ASSERT_EQ(line_insert(15, 'b'), TRUE);
  EXPECT_EQ(line_at(0)->size, 16);
  ASSERT_EQ(line_insert(5, 'c'), TRUE);
  EXPECT_EQ(line_at(0)->size, 32);
  EXPECT_EQ(line_at(0)->used, 21);
  EXPECT_EQ(buffer_text(), "a" + std::string(15, 'b') + "ccccc");
}

// Zero is a successful no-op and a negative count fails. The header has no text, so an offset of 1
// on it is an impossible dot, and the insert refuses it.
TEST(LineInsert, CountsAndTheEndOfTheBuffer) {
  start_test_editor();
  set_lines({"x"});
  EXPECT_EQ(line_insert(0, 'a'), TRUE);
  EXPECT_EQ(line_insert(-1, 'a'), FALSE);
  EXPECT_EQ(buffer_text(), "x");
  put_dot(-1, 1);
  EXPECT_EQ(line_insert(1, 'a'), FALSE);
  EXPECT_STREQ(ed->last_message, "bug: linsert");
  EXPECT_EQ(buffer_text(), "x");
}

// The first change to a clean buffer also raises WF_MODE, as the mode line shows the changed
// state. The line split that follows finds the buffer already changed and raises only WF_HARD.
TEST(LineInsert, MarksTheBufferChangedAndRaisesFlags) {
  start_test_editor();
  set_lines({"x"});
  Window* wp = ed->current_window;
  wp->flags = 0;
  ASSERT_EQ(line_insert(1, 'a'), TRUE);
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_EQ(wp->flags, WF_EDIT | WF_MODE);
  wp->flags = 0;
  ASSERT_EQ(line_newline(), TRUE);
  EXPECT_EQ(wp->flags, WF_HARD);
}

// Rounding the room up must not carry it past MAX_LINE_LENGTH. A line may be exactly that long;
// one more byte fails and leaves length and dot alone.
TEST(LineInsert, NeverPassesTheLongestLine) {
  start_test_editor();
  ASSERT_EQ(line_insert(MAX_LINE_LENGTH - 1, 'a'), TRUE);
  EXPECT_LE(line_at(0)->size, MAX_LINE_LENGTH);
  ASSERT_EQ(line_insert(1, 'b'), TRUE);
  EXPECT_EQ(line_at(0)->used, MAX_LINE_LENGTH);
  EXPECT_EQ(line_insert(1, 'c'), FALSE);
  EXPECT_STREQ(ed->last_message, "Line too long");
  EXPECT_EQ(line_insert_string("de"), FALSE);
  EXPECT_STREQ(ed->last_message, "Line too long");
  EXPECT_EQ(line_at(0)->used, MAX_LINE_LENGTH);
  EXPECT_EQ(ed->current_window->dot_offset, MAX_LINE_LENGTH);
}

// Deleting the line break would join 20000 and 20000 bytes into 40000, more than a line can hold.
// The join is refused before either line is touched.
TEST(LineJoin, RefusesAJoinLongerThanALine) {
  start_test_editor();
  std::string half(20000, 'h');
  set_lines({half.c_str(), half.c_str()});
  put_dot(0, 20000);
  EXPECT_EQ(line_delete(1, false), FALSE);
  EXPECT_STREQ(ed->last_message, "Line too long");
  EXPECT_EQ(buffer_text(), half + "\n" + half);
}

// Joining the last line with the header succeeds in both cases. A line with text stays as it is,
// while an empty one is removed and the dot moves to the header.
TEST(LineJoin, TheLastLineWithTheHeaderIsFreedOnlyWhenEmpty) {
  start_test_editor();
  set_lines({"a", "b"});
  put_dot(1, 1);
  EXPECT_EQ(line_join(), TRUE);
  EXPECT_EQ(buffer_text(), "a\nb");
  set_lines({"a", ""});
  put_dot(1, 0);
  EXPECT_EQ(line_join(), TRUE);
  EXPECT_EQ(buffer_text(), "a");
  EXPECT_EQ(ed->current_window->dot_line, ed->current_buffer->header);
}

// Running into an edge returns FALSE but keeps what was already deleted: asked for five bytes back
// from offset 1, the call removes "a" and then fails.
TEST(LineDelete, StopsAtTheEdgesOfTheBuffer) {
  start_test_editor();
  set_lines({"ab"});
  put_dot(0, 1);
  EXPECT_EQ(line_delete(-5, false), FALSE);
  EXPECT_EQ(buffer_text(), "b");
  put_dot(-1, 0);
  EXPECT_EQ(line_delete(1, false), FALSE);
  EXPECT_EQ(buffer_text(), "b");
}

// Every allocation a primitive needs fails: the text and the dot stay.
TEST(LineAlloc, OutOfMemoryLosesNoText) {
  start_test_editor();
  set_lines({"abc", "def"});
  put_dot(0, 3);
  // Starts from a clean flag, so the last check can tell whether a failed edit marked the buffer.
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  // No further allocation can succeed from here on, and in this setup even a one-byte insert has
  // to allocate.
  ed->memory.limit = ed->memory.in_use;
  EXPECT_EQ(line_insert(1, 'x'), FALSE);
  EXPECT_EQ(line_delete(1, false), FALSE);  // the join needs a new line
  put_dot(0, 1);
  EXPECT_EQ(line_newline(), FALSE);
  EXPECT_EQ(line_insert_string("zz"), FALSE);
  EXPECT_STREQ(ed->last_message, "%Can not insert string");
  ed->memory.limit = SIZE_MAX;
  EXPECT_EQ(buffer_text(), "abc\ndef");
  EXPECT_EQ(line_index(ed->current_window->dot_line), 0);
  EXPECT_EQ(ed->current_window->dot_offset, 1);
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
}

// A carriage return in the string becomes a line split, and a null string counts as empty.
TEST(LineStrings, InsertStringSplitsAtCarriageReturns) {
  start_test_editor();
  set_lines({"<>"});
  put_dot(0, 1);
  ASSERT_EQ(line_insert_string("ab\rcd"), TRUE);
  EXPECT_EQ(buffer_text(), "<ab\ncd>");
  EXPECT_EQ(line_insert_string(nullptr), TRUE);
}

// In the first line the tab covers columns 3 to 7, so "Z" takes column 3 and the tab still reaches
// the same stop, leaving "defg" in place. In the second the tab starts at column 7 and is one
// column wide, so "Y" replaces it and "W" then replaces "x".
TEST(LineStrings, OverwriteKeepsATabExceptAtTheLastColumnOfItsStop) {
  start_test_editor();
  set_lines({"abc\tdefg\tx"});
  put_dot(0, 3);
  ASSERT_EQ(line_overwrite_char('Z'), TRUE);
  EXPECT_EQ(buffer_text(), "abcZ\tdefg\tx");
  set_lines({"abcdefg\tx"});
  put_dot(0, 7);
  ASSERT_EQ(line_overwrite_string("YW"), TRUE);
  EXPECT_EQ(buffer_text(), "abcdefgYW");
}

TEST(LineStrings, CurrentLineTextIsCutAt127Bytes) {
  start_test_editor();
  std::string text(200, 'q');
  // Marks the last byte that must survive: index 126 is the 127th.
  text[126] = 'L';
  set_lines({text.c_str()});
  EXPECT_EQ(std::string(current_line_text()), text.substr(0, 127));
}

TEST(LineCommands, InsertSpaceLeavesTheDotBeforeTheSpaces) {
  start_test_editor();
  set_lines({"ab"});
  put_dot(0, 1);
  ASSERT_EQ(insert_space(TRUE, 3), TRUE);
  EXPECT_EQ(buffer_text(), "a   b");
  EXPECT_EQ(ed->current_window->dot_offset, 1);
}

// An empty buffer's saved dot is on the header, and the first append moves it to the new line. The
// second append finds it on a text line and leaves it there.
TEST(BufferAppendLine, MovesOnlyASavedDotAtTheEnd) {
  start_test_editor();
  Buffer* bp = buffer_find("list", true, BF_INVISIBLE);
  ASSERT_EQ(bp->dot_line, bp->header);
  ASSERT_EQ(buffer_append_line(bp, "first"), TRUE);
  // The length is passed explicitly, so the zero byte is kept as text. The appended line gets
  // exactly the room it needs, without the rounding an insert does, and appending does not mark
  // the buffer changed.
  ASSERT_EQ(buffer_append_bytes(bp, "sec\0nd", 6), TRUE);
  EXPECT_EQ(bp->dot_line, bp->header->next);
  EXPECT_EQ(bp->header->prev->used, 6);
  EXPECT_EQ(bp->header->prev->size, 6);
  EXPECT_FALSE(bp->flags & BF_CHANGED);
}

}  // namespace

namespace {

// The whole line is replaced wherever the dot is in it, and the dot stays on that line, not on
// "next".
TEST(LineStrings, SetCurrentLineTextReplacesTheDotLine) {
  start_test_editor();
  set_lines({"old", "next"});
  put_dot(0, 1);
  ASSERT_EQ(set_current_line_text("new"), TRUE);
  EXPECT_EQ(buffer_text(), "new\nnext");
  EXPECT_EQ(line_index(ed->current_window->dot_line), 0);
}

}  // namespace

namespace {

TEST(LineStrings, ViewModeRefusesEveryChangeWithItsOwnMessage) {
  start_test_editor();
  set_lines({"ab", "cd"});
  put_dot(0, 1);
  ed->current_buffer->modes |= MD_VIEW;
  // Lambdas without captures convert to plain function pointers, so one loop can run edits with
  // different arguments.
  int (*edits[])() = {[] { return line_insert(1, 'x'); }, [] { return line_newline(); },
                      [] { return line_delete(1, false); }, [] { return line_delete(-1, false); },
                      [] { return line_join(); }, [] { return line_insert_string("x"); },
                      [] { return line_overwrite_char('x'); },
                      [] { return line_overwrite_string("x"); }};
  int beeps = test_screen().beeps;
  for (auto edit : edits) {
    // Emptied each time, so a message left by the previous edit cannot pass for this one's.
    ed->last_message[0] = '\0';
    EXPECT_EQ(edit(), FALSE);
    EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
  }
  // One beep for each of the eight refused edits.
  EXPECT_EQ(test_screen().beeps, beeps + 8);
  EXPECT_EQ(buffer_text(), "ab\ncd");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
}

// A buffer running as a macro keeps every line the run may still reach.
TEST(LineStrings, AnExecutingBufferRefusesEveryChange) {
  start_test_editor();
  set_lines({"ab", "cd"});
  put_dot(0, 1);
  Buffer* bp = ed->current_buffer;
  bp->exec_level = 1;
  // Besides the edits of the view mode table, this one covers replacing the line, appending to the
  // buffer and clearing it, since each of these could also free or add lines under the run.
  int (*edits[])() = {[] { return line_insert(1, 'x'); }, [] { return line_newline(); },
                      [] { return line_delete(1, false); }, [] { return line_delete(-1, false); },
                      [] { return line_join(); }, [] { return line_insert_string("x"); },
                      [] { return line_overwrite_char('x'); },
                      [] { return line_overwrite_string("x"); },
                      [] { return set_current_line_text("x"); },
                      [] { return buffer_append_line(ed->current_buffer, "x"); },
                      [] { return buffer_clear(ed->current_buffer); }};
  for (auto edit : edits) {
    ed->last_message[0] = '\0';
    EXPECT_EQ(edit(), FALSE);
    EXPECT_STREQ(ed->last_message, "%Can not change an executing buffer");
  }
  EXPECT_EQ(buffer_text(), "ab\ncd");
  EXPECT_FALSE(bp->flags & BF_CHANGED);
  // The refusal depends on exec_level alone: at zero the same buffer takes edits again.
  bp->exec_level = 0;
  EXPECT_EQ(line_insert(1, 'x'), TRUE);
  EXPECT_EQ(buffer_text(), "axb\ncd");
}

}  // namespace
