/*
 * Exercises the C-mode editing commands: automatic indentation, the placing of braces and pound
 * signs, and the search for matching fences. Each test loads a text, puts the dot where the key
 * would be typed, calls the command directly and compares the buffer or the dot.
 */
#include "core/line.h"
#include "edit/cmode.h"
#include "edit/editing_commands.h"
#include "edit/fences.h"
#include "tests/edit/edit_fixture.h"

namespace {

class CModeTest : public EditTest {
 protected:
  void SetUp() override {
    // The base must run first, as it starts the editor whose current buffer is then put into C
    // mode.
    EditTest::SetUp();
    ed->current_buffer->modes |= MD_CMODE;
  }
};

TEST_F(CModeTest, NewlineAfterAnOpeningBraceIndentsOneLevelDeeper) {
  set_text("\tif (x) {  ");
  put_dot(0, 11);
  EXPECT_EQ(newline(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "\tif (x) {\n\t\t");
  // The level is now 4 columns, so 8 + 4 = 12 is written as one tab and four spaces. The "\t\t"
  // line from the first call moves down unchanged.
  ed->softtab = 4;
  put_dot(0, 9);
  EXPECT_EQ(newline(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "\tif (x) {\n\t    \n\t\t");
}

TEST_F(CModeTest, NewlineCopiesTheIndentationOfTheNearestTextAbove) {
  set_text("  x;\n\n");
  put_dot(2, 0);
  EXPECT_EQ(newline(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "  x;\n\n\n  ");
  // The blank before the dot is dropped from the upper line, and "b" moves down without any
  // indentation.
  set_text("  a b");
  put_dot(0, 4);
  EXPECT_EQ(newline(FALSE, 1), TRUE);  // the rest of the line keeps its own
  EXPECT_EQ(buffer_text(), "  a\nb");
}

TEST_F(CModeTest, ClosingBraceTakesTheIndentationOfTheMatchingLine) {
  // Blanks before the dot are replaced by the indentation of the line with the matching brace; in
  // the second case the nested pair is skipped to reach "  if {". Eight spaces come back as one
  // tab. With no match, or with text before the dot, the brace is inserted where the dot stands.
  struct Case {
    const char* before;
    int line, offset;
    const char* after;
  } cases[] = {
      {"{\n\tx;\n\t\t", 2, 2, "{\n\tx;\n}"},
      {"  if {\n  {\n  }\n", 3, 0, "  if {\n  {\n  }\n  }"},
      {"\tf {\n", 1, 0, "\tf {\n\t}"},
      {"        a {\n", 1, 0, "        a {\n\t}"},
      {"\tnone\n  ", 1, 2, "\tnone\n  }"},
      {"{\n  x }", 1, 5, "{\n  x }}"},
  };
  for (const Case& c : cases) {
    set_text(c.before);
    put_dot(c.line, c.offset);
    EXPECT_EQ(c_mode_close_brace(1), TRUE) << c.before;
    EXPECT_EQ(buffer_text(), c.after) << c.before;
  }
}

TEST_F(CModeTest, PoundMovesToColumnZeroOnlyAfterBlanks) {
  set_text("\t  \nx ");
  put_dot(0, 3);
  EXPECT_EQ(c_mode_pound(), TRUE);
  put_dot(1, 2);
  EXPECT_EQ(c_mode_pound(), TRUE);
  EXPECT_EQ(buffer_text(), "#\nx #");
}

TEST_F(CModeTest, GotoMatchingFenceBothWays) {
  set_text("f(a, [b]\n  {c}) x");
  put_dot(0, 1);
  EXPECT_EQ(goto_matching_fence(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 5);
  EXPECT_EQ(goto_matching_fence(FALSE, 1), TRUE);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 1);
  put_dot(1, 4);
  EXPECT_EQ(goto_matching_fence(FALSE, 1), TRUE);
  EXPECT_EQ(dot_offset(), 2);
}

TEST_F(CModeTest, GotoMatchingFenceWithoutAMatchBeepsAndStays) {
  set_text("x\n(a\nb");
  const int beeps = test_screen().beeps;
  put_dot(1, 0);
  EXPECT_EQ(goto_matching_fence(FALSE, 1), FALSE);
  EXPECT_EQ(dot_line_index(), 1);
  EXPECT_EQ(dot_offset(), 0);
  put_dot(0, 0);
  EXPECT_EQ(goto_matching_fence(FALSE, 1), FALSE);  // not on a fence
  EXPECT_EQ(test_screen().beeps, beeps + 2);
}

TEST_F(CModeTest, FlashSearchStaysWithinTheWindow) {
  set_text("(\na\nb)");
  put_dot(2, 2);
  TextCursor match{};
  ASSERT_TRUE(find_fence_in_window(')', &match));
  EXPECT_EQ(line_index(match.line), 0);
  EXPECT_EQ(match.offset, 0);
  // The match is now one line above the window's top, so the search must fail although the buffer
  // still holds it.
  ed->current_window->top_line = line_at(1);
  EXPECT_FALSE(find_fence_in_window(')', &match));
  // Only fences of the same kind are counted: going back from "]", the "(" between is ignored and
  // "[" at offset 0 matches.
  set_text("[(])");
  put_dot(0, 3);
  ASSERT_TRUE(find_fence_in_window(']', &match));
  EXPECT_EQ(match.offset, 0);
}

TEST_F(CModeTest, FlashLeavesTheDotWhereItWas) {
  set_text("(ab)");
  put_dot(0, 4);
  ed->term.fence_pause = 2;
  EXPECT_EQ(flash_matching_fence(')'), TRUE);
  EXPECT_EQ(dot_line_index(), 0);
  EXPECT_EQ(dot_offset(), 4);
}

}  // namespace
