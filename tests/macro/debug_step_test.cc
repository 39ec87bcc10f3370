#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "macro/macro_line.h"
#include "macro/values.h"
#include "tests/macro/runner_fixture.h"

namespace {

class DebugStep : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    ed->debug = true;
  }
  static std::string track() {
    char value[MACRO_VALUE_SIZE];
    user_variable_value("track", value);
    return value;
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

// "e" evaluates into %track and shows it; "t" keeps the expression and
// shows its value before each line; "?" shows the keys; others beep.
TEST_F(DebugStep, EvaluateAndTrack) {
  test_type("e&add 1 2\rx?");
  test_type(" ");
  EXPECT_EQ(run_lines({"insert-string a"}), TRUE);
  EXPECT_EQ(track(), "3");
  EXPECT_STREQ(ed->last_message,
               "(e)val exp, (c/x)ommand, (t)rack exp, (^G)abort, <SP>exec, <META> stop debug");
  test_type("t$curcol\r  ");
  EXPECT_EQ(run_lines({"insert-string b", "insert-string c"}), TRUE);
  EXPECT_STREQ(ed->last_message, "<<<[=2][test]:insert-string c>>>");
  EXPECT_STREQ(ed->tracked_command, "set %track $curcol");
  ed->tracked_command[0] = '\0';
  int beeps = test_screen().beeps;
  test_type("z ");
  EXPECT_EQ(run_lines({"insert-string d"}), TRUE);
  EXPECT_EQ(test_screen().beeps, beeps + 1);
  EXPECT_EQ(main_text(), "abcd");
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
