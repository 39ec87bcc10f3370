/*
 * Checks that undo takes back macro runs and variable assignments as whole steps. Each
 * undo_next_command call closes the step before it, so whatever runs up to the next call is undone
 * together. The text of the buffer after each undo or redo shows where the steps were cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "core/undo_history.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

// A whole macro run is one step, however many commands it runs; undo and
// redo run by name from a macro line like any command.
TEST_F(MacroTest, AMacroRunIsOneUndoStep) {
  set_text("x");
  undo_next_command();
  ASSERT_EQ(run_lines({"insert-string ab", "newline", "insert-string cd", "2 backward-character",
                       "delete-next-character"}),
            TRUE);
  // The dot went back over "cd" and the c was deleted, so it now stands before the d, where the
  // stored macro will insert.
  EXPECT_EQ(main_text(), "ab\ndx");
  undo_next_command();
  ASSERT_EQ(run_lines({"7 store-macro", "insert-string yz", "end-of-line", "insert-string q", "!endm"}),
            TRUE);
  undo_next_command();
  ASSERT_EQ(run_command_line("2 execute-macro-7"), TRUE);
  EXPECT_EQ(main_text(), "ab\nyzdxqyzq");
  // One undo takes back both repeats. The next one reaches the first run, because storing the
  // macro changed nothing in main.
  undo_next_command();
  EXPECT_EQ(run_command_line("undo"), TRUE);
  EXPECT_EQ(main_text(), "ab\ndx");
  undo_next_command();
  EXPECT_EQ(run_command_line("undo"), TRUE);
  EXPECT_EQ(main_text(), "x");
  undo_next_command();
  EXPECT_EQ(run_command_line("2 redo"), TRUE);
  EXPECT_EQ(main_text(), "ab\nyzdxqyzq");
}

TEST_F(MacroTest, LineAndCharacterSettersAreUndone) {
  struct Case {
    const char* variable;
    const char* value;
    const char* changed;
  };
  const Case cases[] = {
      {"$line", "new text", "one\nnew text\nthree"},
      {"$curchar", "65", "one\nAwo\nthree"},
  };
  for (const Case& c : cases) {
    set_text("one\ntwo\nthree");
    // The second line is the one both setters change; 65 is the code of A, which replaces the t.
    ed->current_window->dot_line = ed->current_buffer->header->next->next;
    undo_next_command();
    ASSERT_EQ(assign(c.variable, c.value), TRUE) << c.variable;
    EXPECT_EQ(buffer_text(), c.changed) << c.variable;
    undo_next_command();
    EXPECT_EQ(run_command_line("undo"), TRUE) << c.variable;
    EXPECT_EQ(buffer_text(), "one\ntwo\nthree") << c.variable;
  }
}

}  // namespace
