/*
 * Drives the region commands on a small text and compares what they leave in the buffer, the kill
 * buffer, the message line and the window's dot and mark. The pattern is to set the text, place
 * dot and mark by line index and offset, then run a command. Line indexes start at 0, and -1
 * stands for the buffer's header line, the position after the last line. Commands share the flags
 * in ed, so tests that depend on the previous command shift those flags by hand. The narrowing
 * tests also check the line list itself, because hidden lines are unlinked from it and must come
 * back in place.
 */
#include <string>

#include "command/command_loop.h"
#include "core/line.h"
#include "edit/region.h"
#include "edit/region_commands.h"
#include "tests/edit/edit_fixture.h"

namespace {

using RegionTest = EditTest;

// Marks the boundary between two commands. Calling it twice in a row acts like a command in
// between that set no flags.
void end_command() {
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
}

// A line break counts as one byte, the last line's included. From (0,3) to (1,2) that is 7 + 1 + 2
// = 10, and from the start to the header 11 + 7 + 1 = 19. Swapping dot and mark must give the same
// start and size.
TEST_F(RegionTest, RegionIsTheSameWhicheverEndTheDotHolds) {
  struct Case {
    int dot_line, dot_offset, mark_line, mark_offset;
    int start_line, start_offset;
    int32_t size;
  } cases[] = {
      {0, 2, 0, 7, 0, 2, 5},  {0, 7, 0, 2, 0, 2, 5},   {0, 3, 1, 2, 0, 3, 10},
      {1, 2, 0, 3, 0, 3, 10}, {0, 0, -1, 0, 0, 0, 19}, {-1, 0, 1, 4, 1, 4, 4},
      {2, 0, 0, 10, 0, 10, 8},
  };
  set_text("0123456789\nabcdef\n");
  for (const Case& c : cases) {
    put_dot(c.dot_line, c.dot_offset);
    put_mark(c.mark_line, c.mark_offset);
    Region r{};
    ASSERT_EQ(region_get(&r), TRUE);
    EXPECT_EQ(line_index(r.start_line), c.start_line);
    EXPECT_EQ(r.start_offset, c.start_offset);
    EXPECT_EQ(r.size, c.size);
  }
}

TEST_F(RegionTest, NoMarkIsReported) {
  set_text("abc");
  Region r{};
  EXPECT_EQ(region_get(&r), FALSE);
  EXPECT_STREQ(ed->last_message, "No mark set in this window");
  char text[REGION_TEXT_SIZE];
  EXPECT_STREQ(region_text(text), "ERROR");
  EXPECT_EQ(region_lines(), 0);
}

TEST_F(RegionTest, RegionLinesCountsTouchedLinesAndMovesTheDot) {
  struct Case {
    int dot_line, dot_offset, mark_line, mark_offset;
    int32_t lines;
  } cases[] = {
      {0, 0, 0, 0, 0}, {0, 1, 0, 3, 1}, {0, 2, 1, 0, 1}, {0, 2, 1, 1, 2}, {2, 1, 0, 0, 3},
  };
  set_text("abc\ndef\nghi");
  for (const Case& c : cases) {
    put_dot(c.dot_line, c.dot_offset);
    put_mark(c.mark_line, c.mark_offset);
    EXPECT_EQ(region_lines(), c.lines);
    // The dot must end on the line where the region starts, whichever end it held before.
    const bool dot_first = c.dot_line < c.mark_line ||
                           (c.dot_line == c.mark_line && c.dot_offset <= c.mark_offset);
    EXPECT_EQ(dot_line_index(), dot_first ? c.dot_line : c.mark_line);
  }
}

// Line breaks come out as \r, so the region from "b" to "c" reads "b\rc". The 200-byte region is
// cut to 127 bytes plus the terminator.
TEST_F(RegionTest, RegionTextShowsLineBreaksAndStopsAt127Bytes) {
  set_text("ab\ncd");
  put_dot(0, 1);
  put_mark(1, 1);
  char text[REGION_TEXT_SIZE];
  EXPECT_STREQ(region_text(text), "b\rc");
  set_text(std::string(200, 'x'));
  put_mark(0, 200);
  EXPECT_EQ(std::string(region_text(text)), std::string(127, 'x'));
}

// The region runs from (0,1) to (2,2), so "o" and "ree" are joined and the dot lands on the seam
// at offset 1. The kill buffer keeps line breaks as \r.
TEST_F(RegionTest, KillRegionDeletesIntoTheKillBuffer) {
  set_text("one\ntwo\nthree");
  put_dot(2, 2);
  put_mark(0, 1);
  EXPECT_EQ(kill_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "oree");
  EXPECT_EQ(kill_text(), "ne\rtwo\rth");
  EXPECT_EQ(dot_offset(), 1);
}

// The second copy directly follows the first and appends, giving "abab". Two end_command calls
// then clear the remembered flags, so the third copy starts the kill buffer over with "ab".
TEST_F(RegionTest, CopyRegionAppendsOnlyWhenKillsFollowEachOther) {
  set_text("abcdef");
  put_mark(0, 2);
  EXPECT_EQ(copy_region(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "[region copied]");
  end_command();
  EXPECT_EQ(copy_region(FALSE, 1), TRUE);
  EXPECT_EQ(kill_text(), "abab");
  end_command();
  end_command();
  EXPECT_EQ(copy_region(FALSE, 1), TRUE);
  EXPECT_EQ(kill_text(), "ab");
  EXPECT_EQ(buffer_text(), "abcdef");
}

// The region covers (0,1) up to (1,2), so the first "m" and the last "d" keep their case. Bytes
// above ASCII have case pairs as well: \x84 becomes \x8e and returns.
TEST_F(RegionTest, CaseRegionChangesLettersOnly) {
  set_text("mIxed 1\n\x84nd");
  put_dot(1, 2);
  put_mark(0, 1);
  EXPECT_EQ(case_region_upper(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "mIXED 1\n\x8e" "Nd");
  EXPECT_EQ(case_region_lower(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "mixed 1\n\x84nd");
  EXPECT_EQ(dot_offset(), 2);
}

// The count is the number of tabs put before each line, and "#if" gets none in C mode. The dot
// ends on the line after the region, yet CF_VMOVE must stay clear.
TEST_F(RegionTest, IndentRegionSkipsDirectivesInCMode) {
  ed->current_buffer->modes |= MD_CMODE;
  set_text("a\n#if\nb\nc");
  put_dot(0, 1);
  put_mark(2, 1);
  EXPECT_EQ(indent_region(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "\t\ta\n#if\n\t\tb\nc");
  EXPECT_EQ(dot_line_index(), 3);
  EXPECT_FALSE(ed->this_command_flags & CF_VMOVE);
}

TEST_F(RegionTest, UndentRegionRemovesLeadingTabsButNeverSpaces) {
  set_text("\t\t\ta\n  b\n\tc\n\td");
  put_mark(2, 1);
  put_dot(0, 0);
  EXPECT_EQ(undent_region(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "\ta\n  b\nc\n\td");
}

TEST_F(RegionTest, IndentAndUndentWithoutAMarkFail) {
  set_text("a");
  EXPECT_EQ(indent_region(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "No mark set in this window");
  EXPECT_EQ(undent_region(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "a");
}

TEST_F(RegionTest, RegionChangesAreRefusedInViewMode) {
  set_text("ab\n\tcd");
  put_mark(1, 3);
  ed->current_buffer->modes |= MD_VIEW;
  for (auto command :
       {kill_region, case_region_lower, case_region_upper, indent_region, undent_region}) {
    put_dot(0, 0);
    // Emptied on each pass, so the message checked below must come from this command and not from
    // the one before.
    ed->last_message[0] = '\0';
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(buffer_text(), "ab\n\tcd");
    EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
  }
}

class NarrowTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    set_text("l1\nl2\nline3\nl4\nl5\nline6\nl7");
  }
};

TEST_F(NarrowTest, NarrowingKeepsTheLinesOfTheRegionAndWideningRestoresThem) {
  put_dot(2, 2);
  put_mark(5, 2);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "[Buffer is narrowed]");
  EXPECT_EQ(buffer_text(), "line3\nl4\nl5");
  EXPECT_TRUE(ed->current_buffer->flags & BF_NARROWED);
  Window* wp = ed->current_window;
  // The window's top line and all its marks must move to a visible line, or they would point at
  // lines no longer in the list.
  EXPECT_EQ(wp->top_line, line_at(0));
  for (int i = 0; i < NUM_MARKS; ++i) EXPECT_EQ(wp->mark_line[i], line_at(0));

  // The header is the end of the narrowed text. After widening, the same position is the start of
  // "line6", the first line that was hidden below.
  put_dot(-1, 0);
  ASSERT_EQ(widen_from_region(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "[Buffer is widened]");
  EXPECT_EQ(buffer_text(), "l1\nl2\nline3\nl4\nl5\nline6\nl7");
  EXPECT_EQ(dot_line_index(), 5);
  EXPECT_EQ(dot_offset(), 0);
  EXPECT_FALSE(ed->current_buffer->flags & BF_NARROWED);
  // The list is circular, so both ends must be linked to the header again.
  EXPECT_EQ(ed->current_buffer->header->prev, line_at(6));
  EXPECT_EQ(line_at(0)->prev, ed->current_buffer->header);
}

// Killing every visible line leaves the list empty while narrowed. Widening must still join "l1"
// above to "l4" below.
TEST_F(NarrowTest, EditsInsideTheNarrowedTextSurviveWidening) {
  put_dot(1, 0);
  put_mark(3, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "l2\nline3");
  put_dot(0, 0);
  put_mark(-1, 0);
  ASSERT_EQ(kill_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "");
  ASSERT_EQ(widen_from_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "l1\nl4\nl5\nline6\nl7");
}

TEST_F(NarrowTest, ARegionEndingTheBufferHidesNothingBelow) {
  put_dot(4, 1);
  put_mark(-1, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "l5\nline6\nl7");
  // With nothing hidden below, a null narrow_bottom tells widening that there is no lower part to
  // link back.
  EXPECT_EQ(ed->current_buffer->narrow_bottom, nullptr);
  ASSERT_EQ(widen_from_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "l1\nl2\nline3\nl4\nl5\nline6\nl7");
}

TEST_F(NarrowTest, Refusals) {
  EXPECT_EQ(widen_from_region(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%This buffer is not narrowed");
  // A region inside one line holds no full line, so narrowing is refused, but the dot has already
  // moved to the start of its line.
  put_dot(2, 1);
  put_mark(2, 4);
  EXPECT_EQ(narrow_to_region(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%Must narrow at least 1 full line");
  EXPECT_EQ(dot_line_index(), 2);
  EXPECT_EQ(dot_offset(), 0);
  put_mark(4, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  EXPECT_EQ(narrow_to_region(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%This buffer is already narrowed");
  widen_from_region(FALSE, 1);
}

// Clearing must drop the hidden lines along with the visible ones, so a later widen fails and
// brings no old text back.
TEST_F(NarrowTest, ClearingANarrowedBufferLeavesNothingToWiden) {
  put_dot(2, 0);
  put_mark(4, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  ASSERT_EQ(buffer_clear(ed->current_buffer), TRUE);
  EXPECT_FALSE(ed->current_buffer->flags & BF_NARROWED);
  EXPECT_EQ(buffer_text(), "");
  EXPECT_EQ(widen_from_region(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(), "");
}

}  // namespace
