/*
 * Runs short macros from a buffer named "[test]" and compares the status, the text left in "main"
 * and the message line with a table. The table covers conditions, loops, jumps, forced failures
 * and malformed macros. After each run the same checks confirm that the interpreter's state has
 * been put back, whether the macro succeeded or failed. Two further tests build their buffers
 * directly to look at how a failure is reported and where it leaves the dot.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/editor.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

// One macro and its outcome. A null report also means that no macro error may be pending
// afterwards, so a case that ends early but quietly has status TRUE and no report.
struct RunCase {
  const char* name;
  std::initializer_list<const char*> lines;
  int status;
  const char* main_text;  // what the run leaves in "main"
  const char* report;     // the message line after a failure; none for success
};

// Joins the editor fixture with the parameter, so each case is set up as a test of its own.
class Directives : public MacroTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Directives, Run) {
  const RunCase& c = GetParam();
  EXPECT_EQ(run_lines(c.lines), c.status);
  EXPECT_EQ(main_text(), c.main_text);
  EXPECT_EQ(ed->macro_error_pending, c.report != nullptr);
  if (c.report) {
    EXPECT_STREQ(ed->last_message, c.report);
  }
  // A skip level left above 0 would make the next command line be passed over without running.
  EXPECT_EQ(ed->skip_level, 0);
  EXPECT_FALSE(ed->command_line_mode);
  // The buffer must not still count as executing, even after a failure.
  EXPECT_EQ(buffer_find("[test]", false, 0)->exec_level, 0);
}

const RunCase cases[] = {
    {"OnlyTheOuterElseRuns",
     {"!if FALSE", "  !if TRUE", "    insert-string a", "  !else", "    insert-string b",
      "  !endif", "!else", "  insert-string c", "!endif"},
     TRUE, "c", nullptr},
    {"SkippedElseInsideASkippedIf",
     {"!if FALSE", "!if FALSE", "!else", "insert-string no", "!endif", "!endif", "insert-string yes"},
     TRUE, "yes", nullptr},
    {"ADirectiveNameMayGoOn", {"!ifx FALSE", "insert-string no", "!endif", "insert-string yes"},
     TRUE, "yes", nullptr},
    {"AFalseWhileNeverRunsItsBody",
     {"!while FALSE", "  insert-string x", "!endwhile", "insert-string done"}, TRUE, "done",
     nullptr},
    {"WhileCountsWithAVariable",
     {"!while &les $curcol 3", "insert-string x", "!endwhile"}, TRUE, "xxx", nullptr},
    // Each outer pass writes one line: the !break leaves the inner loop only.
    {"BreakLeavesOnlyTheInnerLoop",
     {"!while &les $curline 3", "  !while TRUE", "    insert-string j", "    !if &equ $curcol 2",
      "      !break", "    !endif", "  !endwhile", "  newline", "!endwhile"},
     TRUE, "jj\njj\n", nullptr},
    {"NestedLoopsWithCounters",
     {"set %i 0", "!while &les %i 2", "  set %i &add %i 1", "  set %j 0", "  !while TRUE",
      "    set %j &add %j 1", "    !if &gre %j 2", "      !break", "    !endif",
      "    insert-string j", "  !endwhile", "  insert-string i", "!endwhile"},
     TRUE, "jjijji", nullptr},
    {"AWhileInsideASkippedIfIsJumpedOver",
     {"!if FALSE", "!while TRUE", "insert-string x", "!endwhile", "!endif", "insert-string done"},
     TRUE, "done", nullptr},
    {"WhileWithoutEndwhileFailsBeforeAnyLineRuns",
     {"insert-string a", "!while TRUE", "insert-string b"}, FALSE, "",
     "%!WHILE with no matching !ENDWHILE in <[test]> at line 4"},
    {"BreakOutsideALoop", {"insert-string a", "  !break"}, FALSE, "",
     "%!BREAK outside of any !WHILE loop in <[test]> at line 2"},
    {"EndwhileWithoutWhile", {"!endwhile"}, FALSE, "",
     "%!ENDWHILE with no preceding !WHILE in <[test]> at line 1"},
    {"GotoJumpsAfterTheLabel",
     {"!goto end", "insert-string skipped", "*end", "insert-string after"}, TRUE, "after",
     nullptr},
    {"GotoBackwardsLoops",
     {"*again", "insert-string x", "!if &les $curcol 3", "!goto again", "!endif"}, TRUE, "xxx",
     nullptr},
    {"ALabelMatchesByItsOwnLength",
     {"!goto lo", "*loop", "insert-string 1", "*lo", "insert-string 2"}, TRUE, "12", nullptr},
    {"GotoAMissingLabel", {"insert-string a", "!goto nowhere", "*now"}, FALSE, "a",
     "%No such label in <[test]> at line 2"},
    {"ReturnEndsTheRun", {"insert-string a", "!return", "insert-string b"}, TRUE, "a", nullptr},
    {"UnknownDirective", {"insert-string a", "!nonsense"}, FALSE, "a",
     "%Unknown Directive in <[test]> at line 2"},
    {"ForceIgnoresAFailure", {"!force backward-character", "insert-string a"}, TRUE, "a",
     nullptr},
    {"StatusAfterAForcedFailure",
     {"!force backward-character", "!if $status", "insert-string yes", "!else", "insert-string no",
      "!endif"},
     TRUE, "no", nullptr},
    {"AFailureStopsTheRun", {"backward-character", "insert-string a"}, FALSE, "",
     "%Macro Failed in <[test]> at line 1"},
    {"CommentsBlanksAndLabelsArePassedOver",
     {"; a comment", "", "   ", "*label", "\t  insert-string a"}, TRUE, "a", nullptr},
    {"AConditionWithoutAValueEndsTheRun",
     {"insert-string a", "!while *x", "insert-string b", "!endwhile", "insert-string c"}, TRUE,
     "a", nullptr},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, Directives, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A buffer name is shown as it is, never read as a message format.
TEST_F(MacroTest, ReportsShowABufferNameAsItIs) {
  Buffer* bp = macro_buffer("[50%d]", {"", "nothing-at-all"});
  EXPECT_EQ(run_macro_buffer(bp), FALSE);
  EXPECT_STREQ(ed->last_message, "%Macro Failed in <[50%d]> at line 2");
}

// A failure leaves the buffer's dot, and that of each window showing it,
// on the failing line.
TEST_F(MacroTest, AFailureLeavesTheDotOnTheFailingLine) {
  Buffer* bp = macro_buffer("[test]", {"insert-string a", "nothing-at-all", "insert-string b"});
  EXPECT_EQ(run_macro_buffer(bp), FALSE);
  // The header comes before the first line, so two steps lead to the second line, the one that
  // fails.
  Line* failing = bp->header->next->next;
  EXPECT_EQ(bp->dot_line, failing);
  EXPECT_EQ(bp->dot_offset, 0);
}

}  // namespace
