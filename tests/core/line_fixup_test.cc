/*
 * Checks that stored positions stay on their text when lines are edited, split, joined or freed.
 * The table-driven test opens three windows on one buffer, places dots, marks and top lines, runs
 * one edit and reads every expected position back. Two further tests cover a window on a
 * background screen and the positions saved in a buffer that no window shows. Edits may replace a
 * line with a new allocation, so a position that is missed would point to freed memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/line.h"
#include "core/window_commands.h"
#include "tests/core/text_fixture.h"

namespace {

// Negative values keep these two apart from the mark numbers, which start at 0.
constexpr int DOT = -1;
constexpr int TOP = -2;

// A stored position: which window (0 is the current one, the top window),
// which of its positions (DOT, TOP or a mark number), and where.
struct Pos {
  // Line -1 means the header, the end of the buffer. The offset has no meaning for TOP.
  int window, slot, line, offset;
};

struct FixupCase {
  const char* name;
  std::initializer_list<const char*> lines;
  bool roomy_first_line;  // line 0 gets spare room, so a join needs no new line
  Pos dot;                // the current window's dot before the edit
  std::function<int()> edit;
  std::vector<Pos> before, after;  // after also lists the current dot
};

// Writes straight into the window, without any movement command, so a case can set up any
// combination of positions.
void place(const Pos& p) {
  Window* wp = window_at(p.window);
  Line* lp = line_at(p.line);
  if (p.slot == TOP) {
    wp->top_line = lp;
  } else if (p.slot == DOT) {
    wp->dot_line = lp;
    wp->dot_offset = int16_t(p.offset);
  } else {
    wp->mark_line[p.slot] = lp;
    wp->mark_offset[p.slot] = int16_t(p.offset);
  }
}

// Starts from a copy of the wanted position, so a TOP slot, which has no offset of its own, hands
// back the expected one and compares equal.
Pos read_back(const Pos& p) {
  Window* wp = window_at(p.window);
  Pos got = p;
  if (p.slot == TOP) {
    got.line = line_index(wp->top_line);
    got.offset = p.offset;
  } else if (p.slot == DOT) {
    got.line = line_index(wp->dot_line);
    got.offset = wp->dot_offset;
  } else {
    got.line = line_index(wp->mark_line[p.slot]);
    got.offset = wp->mark_offset[p.slot];
  }
  return got;
}

class LineFixup : public testing::TestWithParam<FixupCase> {};

TEST_P(LineFixup, EveryWindowPositionFollowsTheText) {
  const FixupCase& c = GetParam();
  start_test_editor(25, 80);
  set_lines(c.lines);
  // Two splits give three windows on the same buffer, with the top one still current; the edits
  // act on that window's dot.
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);
  ASSERT_EQ(ed->current_window, window_at(0));
  if (c.roomy_first_line) {
    put_dot(0, line_at(0)->used);
    ASSERT_EQ(line_insert(1, '+'), TRUE);
    ASSERT_GT(line_at(0)->size, line_at(0)->used + 4);
  }
  for (const Pos& p : c.before) place(p);
  // Comes after the roomy insert, which moves the current dot.
  place(c.dot);
  ASSERT_EQ(c.edit(), TRUE);
  // When three bytes are deleted at offset 2, for example, a mark at 7 moves to 4, while one at 4,
  // inside the gap, falls back to 2.
  for (const Pos& want : c.after) {
    Pos got = read_back(want);
    EXPECT_EQ(got.line, want.line) << "window " << want.window << " slot " << want.slot;
    EXPECT_EQ(got.offset, want.offset) << "window " << want.window << " slot " << want.slot;
  }
}

// An insert moves the current dot past the new text, but another window's position at the same
// offset stays: with three bytes inserted at 2, the current dot goes to 5, a dot at 5 to 8, and a
// mark at 2 remains. A split at 3 sends offset 6 to offset 3 of the new line, and a position
// exactly at the split goes along to offset 0. A join adds the first line's length, so offset 2 of
// "defg" becomes 5 behind "abc".
const FixupCase CASES[] = {
    {"InsertMovesCurrentDotAndLaterPositions", {"abcdef"}, false, {0, DOT, 0, 2},
     [] { return line_insert(3, 'x'); },
     {{1, DOT, 0, 2}, {2, DOT, 0, 5}, {1, 1, 0, 3}, {2, 0, 0, 2}, {1, 2, 0, 0}, {1, TOP, 0, 0}},
     {{0, DOT, 0, 5}, {1, DOT, 0, 2}, {2, DOT, 0, 8}, {1, 1, 0, 6}, {2, 0, 0, 2}, {1, 2, 0, 0},
      {1, TOP, 0, 0}}},
    {"SplitSendsEarlierOffsetsToTheNewLine", {"abcdef", "gh"}, false, {0, DOT, 0, 3},
     [] { return line_newline(); },
     {{1, DOT, 0, 1}, {2, DOT, 0, 3}, {1, 0, 0, 6}, {2, 1, 1, 1}, {2, TOP, 0, 0}},
     {{0, DOT, 1, 0}, {1, DOT, 0, 1}, {2, DOT, 1, 0}, {1, 0, 1, 3}, {2, 1, 2, 1},
      {2, TOP, 0, 0}}},
    {"SplitAtOffsetZeroLeavesAnEmptyLineBefore", {"abc"}, false, {0, DOT, 0, 0},
     [] { return line_newline(); },
     {{1, DOT, 0, 0}, {1, 0, 0, 2}},
     {{0, DOT, 1, 0}, {1, DOT, 1, 0}, {1, 0, 1, 2}}},
    {"ForwardDeleteClosesTheGap", {"abcdefgh"}, false, {0, DOT, 0, 2},
     [] { return line_delete(3, false); },
     {{1, 0, 0, 3}, {1, 1, 0, 7}, {2, DOT, 0, 5}, {2, 0, 0, 2}, {2, 1, 0, 4}},
     {{0, DOT, 0, 2}, {1, 0, 0, 2}, {1, 1, 0, 4}, {2, DOT, 0, 2}, {2, 0, 0, 2}, {2, 1, 0, 2}}},
    {"BackwardDeleteClosesTheGapBeforeTheDot", {"abcdefgh"}, false, {0, DOT, 0, 5},
     [] { return line_delete(-3, false); },
     {{1, DOT, 0, 8}, {1, 0, 0, 3}, {2, 0, 0, 1}, {2, 1, 0, 5}},
     {{0, DOT, 0, 2}, {1, DOT, 0, 5}, {1, 0, 0, 2}, {2, 0, 0, 1}, {2, 1, 0, 2}}},
    {"JoinIntoANewLine", {"abc", "defg", "h"}, false, {0, DOT, 0, 3},
     [] { return line_delete(1, false); },
     {{1, DOT, 1, 2}, {1, 0, 0, 1}, {2, 0, 2, 0}, {1, TOP, 1, 0}, {2, TOP, 0, 0}},
     {{0, DOT, 0, 3}, {1, DOT, 0, 5}, {1, 0, 0, 1}, {2, 0, 1, 0}, {1, TOP, 0, 0},
      {2, TOP, 0, 0}}},
    {"JoinIntoTheFirstLinesSpareRoom", {"ab", "defg"}, true, {0, DOT, 0, 3},
     [] { return line_delete(1, false); },
     {{1, DOT, 1, 4}, {1, 0, 0, 3}, {1, TOP, 1, 0}},
     {{0, DOT, 0, 3}, {1, DOT, 0, 7}, {1, 0, 0, 3}, {1, TOP, 0, 0}}},
    {"BackwardDeleteOfALineBreakJoins", {"abc", "defg"}, false, {0, DOT, 1, 0},
     [] { return line_delete(-1, false); },
     {{1, DOT, 1, 4}, {1, 0, 0, 2}, {2, DOT, 1, 0}},
     {{0, DOT, 0, 3}, {1, DOT, 0, 7}, {1, 0, 0, 2}, {2, DOT, 0, 3}}},
    {"FreeingAnEmptyLastLineMovesToTheEnd", {"abc", ""}, false, {0, DOT, 1, 0},
     [] { return line_join(); },
     {{1, DOT, 1, 0}, {1, 3, 1, 0}, {2, TOP, 1, 0}},
     {{0, DOT, -1, 0}, {1, DOT, -1, 0}, {1, 3, -1, 0}, {2, TOP, -1, 0}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Edits, LineFixup, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A window of a screen in the background follows a line that growth
// replaced and a join that released it.
TEST(LineFixupOnOtherScreens, WindowsOfEveryScreenFollowTheText) {
  start_test_editor(25, 80);
  set_lines({"abc", "defghijklm"});
  // The new screen has a window of its own on the same buffer, which is not among the windows of
  // the screen in front.
  Screen* back = screen_create("BACK", ed->current_buffer);
  ASSERT_NE(back, nullptr);
  Window* far = back->first_window;
  far->top_line = line_at(0);
  far->dot_line = line_at(0);
  far->dot_offset = 2;
  far->mark_line[5] = line_at(1);
  far->mark_offset[5] = 1;
  put_dot(0, 1);
  ASSERT_EQ(line_insert(20, 'x'), TRUE);  // the line must grow into a new one
  EXPECT_EQ(far->top_line, line_at(0));
  EXPECT_EQ(far->dot_line, line_at(0));
  // The dot was at 2, beyond the insert at 1, so it moves by all twenty bytes.
  EXPECT_EQ(far->dot_offset, 22);
  Line* grown = line_at(0);
  // Offset 23 is the end of the grown line, so the delete below removes the line break. The line
  // has room for 32 bytes and the join needs 23 + 10 = 33.
  put_dot(0, 23);
  ASSERT_EQ(line_delete(1, false), TRUE);  // too long for the spare room: a new line
  // Makes sure the join really took the path that replaces the line.
  ASSERT_NE(line_at(0), grown);
  EXPECT_EQ(far->dot_line, line_at(0));
  EXPECT_EQ(far->mark_line[5], line_at(0));
  // Offset 1 of the second line now follows the 23 bytes of the first.
  EXPECT_EQ(far->mark_offset[5], 24);
  EXPECT_EQ(buffer_text(), "a" + std::string(20, 'x') + "bcdefghijklm");
}

TEST(LineFree, MovesTheSavedPositionsOfAnUndisplayedBuffer) {
  start_test_editor(25, 80);
  Buffer* other = buffer_find("other", true, 0);
  buffer_append_line(other, "one");
  buffer_append_line(other, "two");
  Line* first = other->header->next;
  other->dot_line = first;
  other->dot_offset = 2;
  other->mark_line[4] = first;
  other->mark_offset[4] = 3;
  line_free(first);
  EXPECT_EQ(line_index(other->dot_line, other), 0);
  EXPECT_EQ(other->dot_offset, 0);
  EXPECT_EQ(other->mark_line[4], other->dot_line);
  EXPECT_EQ(other->mark_offset[4], 0);
  EXPECT_EQ(buffer_text(other), "two");
}

}  // namespace
