#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

class DebugStep : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    ed->debug = true;
  }
};

// Space runs each line after showing it, even while $discmd is off.
TEST_F(DebugStep, SpaceRunsEachLine) {
  ed->discmd = false;
  test_type("  ");
  EXPECT_EQ(run_lines({"insert-string a", "; not shown", "  insert-string b"}), TRUE);
  EXPECT_EQ(main_text(), "ab");
  EXPECT_STREQ(ed->last_message, "<<<[test]:insert-string b>>>");
  EXPECT_FALSE(test_screen().starved);
  EXPECT_TRUE(ed->debug);
}

TEST_F(DebugStep, AbortKeyStopsTheMacro) {
  test_type(" \x07");
  EXPECT_EQ(run_lines({"insert-string a", "insert-string b"}), FALSE);
  EXPECT_EQ(main_text(), "a");
  EXPECT_STREQ(ed->last_message, "[Macro aborted] in <[test]> at line 2");
}

// The META key ends debugging; "s" runs one line undebugged, so the
// procedure it calls is not stepped through.
TEST_F(DebugStep, MetaStopsAndSSkipsOneLine) {
  test_type("\x1b");
  EXPECT_EQ(run_lines({"insert-string a", "insert-string b"}), TRUE);
  EXPECT_EQ(main_text(), "ab");
  EXPECT_FALSE(ed->debug);
  ed->debug = true;
  macro_buffer("[p]", {"insert-string p1", "insert-string p2"});
  test_type("s ");
  EXPECT_EQ(run_lines({"p", "insert-string c"}), TRUE);
  EXPECT_EQ(main_text(), "abp1p2c");
  EXPECT_TRUE(ed->debug);
  EXPECT_FALSE(test_screen().starved);
}

// "c" and "x" run a command typed at the prompt; $status stays the macro's
// after "x".
TEST_F(DebugStep, CommandsTypedWhileStepping) {
  test_type("c2 forward-character\r xbackward-character\r ");
  set_text("abcdef");
  EXPECT_EQ(run_lines({"forward-character", "forward-character"}), TRUE);
  EXPECT_EQ(ed->current_window->dot_offset, 3);
  EXPECT_FALSE(test_screen().starved);
}

}  // namespace
