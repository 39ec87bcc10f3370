#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

class CommandLines : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    set_text("abcdefgh");
  }
  static int dot() { return ed->current_window->dot_offset; }
};

// The first value is the numeric argument unless it names a command; a
// variable may give either.
TEST_F(CommandLines, ArgumentThenCommand) {
  assign("%count", "2");
  assign("%name", "forward-character");
  struct Case {
    const char* line;
    int dot;
  };
  const Case cases[] = {
      {"forward-character", 1},       {"3 forward-character", 3},
      {"&add 1 2 forward-character", 3}, {"%count forward-character", 2},
      {"%name", 1},                   {"4 %name", 4},
      {"  2   forward-character  ", 2},
  };
  for (const Case& c : cases) {
    ed->current_window->dot_offset = 0;
    EXPECT_EQ(run_command_line(c.line), TRUE) << c.line;
    EXPECT_EQ(dot(), c.dot) << c.line;
    EXPECT_TRUE(ed->macro_status) << c.line;
  }
  EXPECT_FALSE(ed->command_line_mode);
  EXPECT_EQ(ed->current_line_rest, nullptr);
}

// A negative number is an argument too, whether written or computed; no
// command name begins with "-".
TEST_F(CommandLines, NegativeArguments) {
  assign("%back", "-2");
  const char* lines[] = {"-2 forward-character", "%back forward-character",
                         "&neg 2 forward-character", "&sub 1 3 forward-character"};
  for (const char* line : lines) {
    ed->current_window->dot_offset = 5;
    EXPECT_EQ(run_command_line(line), TRUE) << line;
    EXPECT_EQ(dot(), 3) << line;
  }
}

TEST_F(CommandLines, StatusFollowsTheCommand) {
  EXPECT_EQ(run_command_line("backward-character"), FALSE);
  EXPECT_FALSE(ed->macro_status);
  EXPECT_EQ(run_command_line("no-such-thing"), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such function]");
  EXPECT_EQ(run_command_line("3"), FALSE);  // an argument and no command
}

// A procedure runs by its name alone, n times; 0 times succeeds.
TEST_F(CommandLines, ProcedureByName) {
  macro_buffer("[two]", {"forward-character", "forward-character"});
  struct Case {
    const char* line;
    int status;
    int dot;
  };
  // The fifth run reaches the end of the buffer and fails there.
  const Case cases[] = {{"two", TRUE, 2}, {"3 two", TRUE, 6}, {"0 two", TRUE, 0},
                        {"5 two", FALSE, 0}};
  for (const Case& c : cases) {
    ed->current_window->dot_offset = 0;
    EXPECT_EQ(run_command_line(c.line), c.status) << c.line;
    EXPECT_EQ(dot(), c.dot) << c.line;
    EXPECT_EQ(ed->macro_status, c.status == TRUE) << c.line;
  }
}

TEST_F(CommandLines, SkippedWhileSkipping) {
  ed->skip_level = 1;
  EXPECT_EQ(run_command_line("forward-character"), TRUE);
  EXPECT_EQ(dot(), 0);
}

TEST_F(CommandLines, ExecuteCommandLineRunsTheReply) {
  test_type("2 forward-character\r");
  EXPECT_EQ(execute_command_line(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), 2);
  EXPECT_STREQ(ed->last_message, ": 2 forward-character");
  test_type("\x07");
  EXPECT_EQ(execute_command_line(FALSE, 1), ABORT);
}

// Typed, the name completes and the command gets the typed argument.
TEST_F(CommandLines, ExecuteNamedCommandTyped) {
  test_type("forw ");
  EXPECT_EQ(execute_named_command(TRUE, 3), TRUE);
  EXPECT_EQ(dot(), 3);
  EXPECT_STREQ(ed->last_message, ": forward-character");
  test_type("zz\r");
  EXPECT_EQ(execute_named_command(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such function]");
  EXPECT_FALSE(test_screen().starved);
}

// From a line, the name comes from the line and the command asks the user.
TEST_F(CommandLines, ExecuteNamedCommandFromALine) {
  test_type("typed\x1b");
  EXPECT_EQ(run_command_line("execute-named-command insert-string from-the-line"), TRUE);
  EXPECT_EQ(buffer_text(), "typedabcdefgh");
  EXPECT_FALSE(test_screen().starved);
  EXPECT_EQ(run_command_line("execute-named-command %unset"), FALSE);  // "ERROR"
  EXPECT_EQ(run_command_line("execute-named-command nothing"), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such function]");
}

}  // namespace
