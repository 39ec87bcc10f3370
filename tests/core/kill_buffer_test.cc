/*
 * Checks the chunked store for killed text and the yank that puts it back at the dot. Text enters
 * by line_delete() with its kill argument true or byte by byte through kill_insert(), and
 * kill_text() reads it in text order across the chunks. kill_skip counts the unused bytes at the
 * front of the first chunk, and kill_used the filled extent of the last. Tests that compare the
 * stored text call kill_clear() before filling it, since kills add to what is there.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/kill_content.h"
#include "core/line.h"
#include "core/line_commands.h"
#include "tests/core/text_fixture.h"

namespace {

// The callback returns true to keep the walk going to the last byte.
std::string kill_text() {
  std::string s;
  kill_for_each([&](uint8_t c) {
    s += char(c);
    return true;
  });
  return s;
}

int chunk_count() {
  int n = 0;
  for (KillChunk* kp = ed->kill_head; kp; kp = kp->next) ++n;
  return n;
}

// The letters repeat every 26 bytes, which does not divide the chunk size of 250, so chunks joined
// in the wrong order would not compare equal.
std::string pattern(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += char('a' + i % 26);
  return s;
}

// 600 bytes fill chunks of 250, 250 and 100. Appending starts at the front of a chunk, so
// kill_skip stays 0.
TEST(KillBuffer, ForwardKillOf600BytesFillsTwoChunksAndPartOfAThird) {
  start_test_editor();
  std::string text = pattern(600);
  set_lines({text.c_str()});
  kill_clear();
  ASSERT_EQ(line_delete(600, true), TRUE);
  EXPECT_EQ(chunk_count(), 3);
  EXPECT_EQ(ed->kill_skip, 0);
  EXPECT_EQ(ed->kill_used, 100);
  EXPECT_EQ(kill_text(), text);
  EXPECT_EQ(buffer_text(), "");
}

// Prepending fills a chunk from its end: the first 250 bytes take one whole chunk, and the other
// 50 sit at the end of a new head, leaving 250 - 50 = 200 to skip.
TEST(KillBuffer, BackwardKillOf300BytesPrependsIntoTwoChunks) {
  start_test_editor();
  std::string text = pattern(300);
  set_lines({text.c_str()});
  put_dot(0, 300);
  kill_clear();
  ASSERT_EQ(line_delete(-300, true), TRUE);
  EXPECT_EQ(chunk_count(), 2);
  EXPECT_EQ(ed->kill_skip, 200);
  EXPECT_EQ(ed->kill_used, 250);
  EXPECT_EQ(kill_text(), text);
}

TEST(KillBuffer, AppendAndPrependMeetInTextOrder) {
  start_test_editor();
  kill_clear();
  for (char c : std::string("def")) kill_insert(KILL_APPEND, c);
  // Prepended bytes arrive last first, as a backward delete meets them, hence "cba" for "abc".
  for (char c : std::string("cba")) kill_insert(KILL_PREPEND, c);
  EXPECT_EQ(kill_text(), "abcdef");
  kill_clear();
  EXPECT_EQ(ed->kill_head, nullptr);
  // With no chunk at all, the used count equals a full chunk, not zero.
  EXPECT_EQ(ed->kill_used, KILL_CHUNK_SIZE);
  EXPECT_EQ(kill_text(), "");
}

// A line break counts as one of the three deleted bytes and is stored as a carriage return. Yank
// turns it back into a split, leaving the dot behind the "c" on the second line.
TEST(KillBuffer, ALineBreakKilledForwardYanksBackAsASplit) {
  start_test_editor();
  set_lines({"ab", "cd"});
  put_dot(0, 1);
  kill_clear();
  ASSERT_EQ(line_delete(3, true), TRUE);
  EXPECT_EQ(kill_text(), "b\rc");
  EXPECT_EQ(buffer_text(), "ad");
  ASSERT_EQ(yank(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ab\ncd");
  EXPECT_EQ(line_index(ed->current_window->dot_line), 1);
  EXPECT_EQ(ed->current_window->dot_offset, 1);
}

// Zero copies is a success that changes nothing; a negative count fails.
TEST(Yank, CountsZeroAndThree) {
  start_test_editor();
  set_lines({"[]"});
  kill_clear();
  for (char c : std::string("xy")) kill_insert(KILL_APPEND, c);
  put_dot(0, 1);
  EXPECT_EQ(yank(TRUE, 0), TRUE);
  EXPECT_EQ(buffer_text(), "[]");
  EXPECT_EQ(yank(TRUE, 3), TRUE);
  EXPECT_EQ(buffer_text(), "[xyxyxy]");
  EXPECT_EQ(yank(TRUE, -1), FALSE);
}

TEST(Yank, WithYankFlagTheDotLandsOnTheFirstYankedByte) {
  start_test_editor();
  set_lines({"0123456789"});
  kill_clear();
  for (char c : std::string("ab\rcd")) kill_insert(KILL_APPEND, c);
  // With this flag the dot goes back to where the yank began, even across the line split;
  // otherwise it ends after the yanked text.
  ed->yankflag = true;
  put_dot(0, 4);
  ASSERT_EQ(yank(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "0123ab\ncd456789");
  EXPECT_EQ(line_index(ed->current_window->dot_line), 0);
  EXPECT_EQ(ed->current_window->dot_offset, 4);
}

// Only one byte of room is left, so "x" goes in and "y" fails. What was inserted before the
// failure stays.
TEST(Yank, AtTheLineLengthLimitSaysSo) {
  start_test_editor();
  std::string full(MAX_LINE_LENGTH - 1, 'f');
  set_lines({full.c_str()});
  kill_clear();
  for (char c : std::string("xyz")) kill_insert(KILL_APPEND, c);
  put_dot(0, 0);
  EXPECT_EQ(yank(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Line too long");
  EXPECT_EQ(buffer_text(), "x" + full);
}

// A yank that runs out of memory must stop there; going on would put later bytes such as "3" after
// a gap.
TEST(Yank, StopsAtTheFirstFailedInsert) {
  start_test_editor();
  set_lines({"ab"});
  kill_clear();
  for (char c : std::string("1\r2\r3")) kill_insert(KILL_APPEND, c);
  put_dot(0, 1);
  ed->memory.limit = ed->memory.in_use + 48;  // room for the first steps, not all
  int status = yank(FALSE, 1);
  // Lifted before the checks so that they do not run under the shortage.
  ed->memory.limit = SIZE_MAX;
  EXPECT_EQ(status, FALSE);
  EXPECT_STREQ(ed->last_message, "%Out of memory");
  std::string text = buffer_text();
  EXPECT_EQ(text.find('3'), std::string::npos) << text;
  EXPECT_EQ(text.back(), 'b') << "the rest of the line stays behind the dot: " << text;
}

TEST(Yank, RefusedInViewMode) {
  start_test_editor();
  set_lines({"ab"});
  kill_insert(KILL_APPEND, 'x');
  ed->current_buffer->modes |= MD_VIEW;
  EXPECT_EQ(yank(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "ab");
  EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
}

}  // namespace
