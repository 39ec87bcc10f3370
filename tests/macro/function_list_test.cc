/*
 * Builds the "Function list" buffer with describe_functions and reads its lines back. One test
 * runs it twice to show that the list is replaced, the other refuses to give up a buffer the user
 * has changed.
 */
#include <sstream>
#include <string>
#include <vector>

#include "macro/macro_functions.h"
#include "tests/macro/macro_fixture.h"

namespace {

using FunctionList = MacroTest;

std::vector<std::string> listed_lines() {
  std::vector<std::string> lines;
  Buffer* list = buffer_find("Function list", false, 0);
  if (!list) return lines;
  // The added newline makes getline return a final empty line, which would otherwise be lost.
  std::istringstream text(buffer_text(list) + "\n");
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Each function once, in table order, then an empty line; a second run
// starts the buffer afresh.
TEST_F(FunctionList, NamesEveryFunctionWithItsSign) {
  // Makes the list appear in a window, which window_count confirms below.
  ed->popflag = false;
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(describe_functions(FALSE, 1), TRUE);
    std::vector<std::string> lines = listed_lines();
    // 45 functions and the closing empty line.
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[0], "&abs");
    EXPECT_EQ(lines[1], "&add");
    EXPECT_EQ(lines[2], "&and");
    EXPECT_EQ(lines[44], "&xla");
    EXPECT_EQ(lines[45], "");
  }
  Buffer* list = buffer_find("Function list", false, 0);
  EXPECT_TRUE(list->modes & MD_VIEW);
  EXPECT_GE(list->window_count, 1u);
}

TEST_F(FunctionList, AChangedListKeptByTheUserIsNotRebuilt) {
  Buffer* list = buffer_find("Function list", true, 0);
  buffer_append_line(list, "my notes");
  list->flags |= BF_CHANGED;
  // Answers the question about discarding the changes, and must be queued before the call.
  test_type("n");
  EXPECT_EQ(describe_functions(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Can not display function list");
  EXPECT_EQ(listed_lines(), std::vector<std::string>{"my notes"});
}

}  // namespace
