#include <gtest/gtest.h>

#include <string>

#include "command/bindings.h"
#include "command/command_loop.h"
#include "command/key_names.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

// From a macro line every prompt takes the line's next argument, evaluated,
// and never reads a key.
class LineModePrompts : public MacroTest {
 protected:
  void TearDown() override { EXPECT_EQ(test_screen().input_next, 0u); }
  static void from_line(const char* rest) {
    ed->command_line_mode = true;
    ed->current_line_rest = rest;
  }
};

TEST_F(LineModePrompts, QuestionsAndReplies) {
  from_line("y No yes &cat a b \"\" *label");
  EXPECT_EQ(ask_yes_no("Discard changes"), TRUE);
  EXPECT_EQ(ask_yes_no("Discard changes"), FALSE);
  EXPECT_EQ(ask_yes_no("Discard changes"), TRUE);
  char reply[4];
  EXPECT_EQ(read_plain_reply("Name: ", reply, sizeof reply), TRUE);
  EXPECT_STREQ(reply, "ab");
  EXPECT_EQ(read_reply_until("Text: ", reply, sizeof reply, ed->sterm), TRUE);
  EXPECT_STREQ(reply, "");  // an empty argument is an answer
  EXPECT_EQ(read_plain_reply("Name: ", reply, sizeof reply), FALSE);  // a label has no value
  from_line("abcdefgh");
  EXPECT_EQ(read_plain_reply("Name: ", reply, sizeof reply), TRUE);
  EXPECT_STREQ(reply, "abc");
  EXPECT_EQ(ed->last_message[0], '\0');
}

TEST_F(LineModePrompts, CompletingReplies) {
  Buffer* other = buffer_find("other", true, 0);
  from_line("other forward-character nowhere");
  EXPECT_EQ(prompt_buffer_name("Use buffer", "main", false), other);
  EXPECT_NE(prompt_command_name(": "), nullptr);
  EXPECT_EQ(prompt_buffer_name("Use buffer", "main", false), nullptr);
}

// A changed buffer's question comes from the line too.
TEST_F(LineModePrompts, DeleteBufferAnswersFromTheLine) {
  Buffer* other = buffer_find("other", true, 0);
  buffer_append_line(other, "text");
  other->flags |= BF_CHANGED;
  EXPECT_NE(run_command_line("delete-buffer other n"), TRUE);
  EXPECT_EQ(buffer_find("other", false, 0), other);
  EXPECT_EQ(run_command_line("delete-buffer other y"), TRUE);
  EXPECT_EQ(buffer_find("other", false, 0), nullptr);
}

// The binding commands take their names and keys from the line, and echo
// nothing of them.
TEST_F(LineModePrompts, BindingCommands) {
  EXPECT_EQ(run_command_line("bind-to-key forward-character ^A"), TRUE);
  EXPECT_STREQ(binding_target_name(find_binding(key("^A"))), "forward-character");
  EXPECT_EQ(ed->last_message[0], '\0');
  EXPECT_EQ(run_command_line("unbind-key ^A"), TRUE);
  EXPECT_EQ(find_binding(key("^A")), nullptr);
  EXPECT_EQ(run_command_line("describe-key M-X"), TRUE);
  EXPECT_STREQ(ed->last_message, ": describe-key M-X execute-named-command");
}

// A key or a hook bound to a macro buffer runs it, n times.
TEST_F(LineModePrompts, KeysAndHooksRunMacroBuffers) {
  macro_buffer("[p]", {"insert-string m"});
  EXPECT_EQ(run_command_line("macro-to-key p FN1"), TRUE);
  EXPECT_EQ(run_command_key(key("FN1"), FALSE, 1), TRUE);
  EXPECT_EQ(run_command_key(key("FN1"), TRUE, 3), TRUE);
  EXPECT_EQ(run_command_key(key("FN1"), TRUE, 0), TRUE);
  EXPECT_EQ(main_text(), "mmmm");
  ASSERT_EQ(bind_hook_by_name(ed->cmdhook, "p"), TRUE);
  EXPECT_EQ(run_binding(ed->cmdhook, FALSE, 1), TRUE);
  EXPECT_EQ(main_text(), "mmmmm");
  macro_buffer("[fails]", {"backward-word-that-is-not"});
  EXPECT_EQ(run_command_line("macro-to-key fails FN2"), TRUE);
  EXPECT_EQ(run_command_key(key("FN2"), TRUE, 5), FALSE);
}

}  // namespace
