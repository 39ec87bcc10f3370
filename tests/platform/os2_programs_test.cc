/*
 * Runs the editor's shell, pipe, filter and execute commands with real child processes and checks
 * what reaches the buffers, the files and the console. The commands prompt for their command line,
 * so a test types the reply before it makes the call. Temporary files are made under TMP inside
 * the scratch directory, where an empty listing shows that a command cleaned up after itself. The
 * console's count of suspends tells whether a child was given the screen.
 */
#include <cstring>
#include <string>

#include "core/buffer.h"
#include "file/file_commands.h"
#include "machine/runtime/environment.h"
#include "platform/os2/os2_programs.h"
#include "tests/platform/os2_fixture.h"
#include "tests/platform/programs_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

class Os2Programs : public Os2DriverTest {
 protected:
  // The host's own COMSPEC is removed, so the machine the tests run on has no say in the command
  // processor. A test can still put its own in the environment, as the IShell test does with a
  // script.
  void SetUp() override {
    Os2DriverTest::SetUp();
    runtime::set_system_variable("COMSPEC", "C:\\OS2\\CMD.EXE");
    scratch.environment.unset("COMSPEC");
  }

  // A member is built before SetUp runs, so the scratch directory is already the current one when
  // the editor opens.
  ScratchDirectory scratch;
};

TEST_F(Os2Programs, PipeTwiceReplacesTheCommandBuffer) {
  type_reply(*console, "echo first; echo line");
  ASSERT_EQ(os2_pipe_command(FALSE, 1), TRUE);
  Buffer* bp = buffer_find("command", false, 0);
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(ed->current_buffer, bp);
  EXPECT_EQ(buffer_text(bp), "first\nline");
  EXPECT_EQ(window_count(), 2);
  type_reply(*console, "echo second");
  ASSERT_EQ(os2_pipe_command(FALSE, 1), TRUE);
  // Looked up again instead of reusing the old pointer, so the test holds whether the second pipe
  // refills the buffer or makes a new one.
  bp = buffer_find("command", false, 0);
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(buffer_text(bp), "second");
  EXPECT_TRUE(bp->modes & MD_VIEW);
  EXPECT_STREQ(bp->file_name, "");
  // Still two: the second pipe shows its output in the window the first one opened and does not
  // split again.
  EXPECT_EQ(window_count(), 2);
  ASSERT_NE(window_not_on(bp), nullptr);
  EXPECT_STREQ(window_not_on(bp)->buffer->name, "main");
  EXPECT_TRUE(ed->screen_garbage);
  EXPECT_EQ(scratch.temp_listing(), "");
  EXPECT_EQ(console->suspends(), 2);
}

TEST_F(Os2Programs, PipeOutputEvenWhenTheCommandFails) {
  type_reply(*console, "echo partial; exit 4");
  // The exit status of 4 does not count as a failure here; the output that was produced is still
  // shown.
  ASSERT_EQ(os2_pipe_command(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "partial");
  setenv("COMSPEC", "", 1);
  type_reply(*console, "echo none");
  EXPECT_EQ(os2_pipe_command(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_find("command", false, 0), nullptr);
  EXPECT_EQ(scratch.temp_listing(), "");
}

TEST_F(Os2Programs, FilterSortsKeepsTheFileNameAndMarksTheBufferChanged) {
  // The temporary names reach the shell quoted.
  const std::string odd = scratch.path() + "/it's $HOME";
  std::filesystem::create_directory(odd);
  // Unquoted, the apostrophe would open a string in the shell, the space would split the name in
  // two and $HOME would be expanded.
  setenv("TMP", odd.c_str(), 1);
  set_text("pear\napple\nfig");
  std::strcpy(ed->current_buffer->file_name, "fruit.txt");
  // Cleared first, so that the flag checked below can only have been set by the filter.
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  type_reply(*console, "sort");
  ASSERT_EQ(os2_filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  EXPECT_STREQ(ed->current_buffer->file_name, "fruit.txt");
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_TRUE(std::filesystem::is_empty(odd));
}

TEST_F(Os2Programs, FilteredTextIsSavedAsTheFilesOwn) {
  // The filter's output is read from a file of its own; the buffer still
  // belongs to its file: its line ends, and what the last read saw of it.
  ScratchDirectory::put("unix.txt", "pear\napple\n");
  ASSERT_EQ(read_file_into_buffer("unix.txt", false), TRUE);
  type_reply(*console, "sort | sed 's/$/\\x0d/'");  // output with CR LF
  ASSERT_EQ(os2_filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(save_file(FALSE, 1), TRUE);  // no question: the file is as read
  EXPECT_EQ(ScratchDirectory::get("unix.txt"), "apple\npear\n");
}

TEST_F(Os2Programs, FilterOfACryptBufferSeesPlainTextAndKeepsTheKey) {
  set_text("secret b\nsecret a");
  Buffer* bp = ed->current_buffer;
  bp->modes |= MD_CRYPT;
  std::strcpy(bp->crypt_key, "key");
  // tee copies the filter's input to a file before sort sees it, which lets the test look at the
  // text exactly as it was handed over, in its first order.
  type_reply(*console, "tee seen | sort");
  ASSERT_EQ(os2_filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("seen"), "secret b\nsecret a\n");
  EXPECT_EQ(buffer_text(bp), "secret a\nsecret b");
  EXPECT_TRUE(bp->modes & MD_CRYPT);
  EXPECT_STREQ(bp->crypt_key, "key");
}

TEST_F(Os2Programs, AFailingFilterLeavesTheText) {
  set_text("keep\nthis");
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  // sort stops at the unknown option with an error status and no output. A pipe keeps whatever its
  // command printed, but a filter that failed must not replace the user's text.
  type_reply(*console, "sort --no-such-option 2>/dev/null");
  EXPECT_EQ(os2_filter_buffer(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "keep\nthis");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_EQ(last_message(), "[Execution failed]");
  EXPECT_EQ(scratch.temp_listing(), "");
}

TEST_F(Os2Programs, FilterRefusals) {
  ed->current_buffer->modes |= MD_VIEW;
  // No reply has been typed for this call, so the refusal has to come before the prompt. The same
  // holds for the restricted commands in the loop below.
  EXPECT_EQ(os2_filter_buffer(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Key illegal in VIEW mode]");
  ed->current_buffer->modes &= uint16_t(~MD_VIEW);
  setenv("TMP", (scratch.path() + "/missing").c_str(), 1);
  type_reply(*console, "sort");
  EXPECT_EQ(os2_filter_buffer(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Cannot write filter file]");
  ed->restricted_mode = true;
  for (auto command : {os2_i_shell, os2_shell_command, os2_execute_program, os2_pipe_command,
                       os2_filter_buffer}) {
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(last_message(), "[That command is RESTRICTED]");
  }
  EXPECT_EQ(console->suspends(), 0);
}

TEST_F(Os2Programs, ShellCommandWaitsForAKeyUnlessRunFromAMacroLine) {
  type_reply(*console, "echo ran >out");
  console->type_bytes("x");
  ASSERT_EQ(os2_shell_command(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "ran\n");
  EXPECT_EQ(console->text(), "\r\n\n[End]\n");
  EXPECT_FALSE(console->key_waiting());  // the key was read
  ed->command_line_mode = true;  // the command line comes from the macro line
  // The quotes make the whole command one string argument of the macro line, redirection included.
  ed->current_line_rest = "\"echo again >out\"";
  console->type_bytes("y");
  ASSERT_EQ(os2_shell_command(FALSE, 1), TRUE);
  ed->command_line_mode = false;
  EXPECT_EQ(ScratchDirectory::get("out"), "again\n");
  // The y is still unread and the console text below has not grown, so this run neither printed
  // [End] nor waited.
  EXPECT_TRUE(console->key_waiting());
  EXPECT_EQ(console->text(), "\r\n\n[End]\n");
}

TEST_F(Os2Programs, ExecuteProgramFindsACmdFileAlongThePath) {
  std::filesystem::create_directory("bin");
  ScratchDirectory::put("bin/tool.cmd", "#!/bin/sh\necho \"$@\" >out\n", true);
  {
    ScopedEnvironment path;
    path.set("PATH", scratch.path() + "/bin:" + getenv("PATH"));
    // The name is given without its extension and is found through PATH. The script prints its
    // arguments as it got them, so the single space in the result shows that the line was split
    // into the words one and two, and not passed on as one piece with both spaces.
    EXPECT_EQ(os2_run_program("tool one  two"), TRUE);
  }
  EXPECT_EQ(ScratchDirectory::get("out"), "one two\n");
  EXPECT_EQ(os2_run_program("no-such-tool x"), FALSE);
}

TEST_F(Os2Programs, AProgramNotFoundStillShowsEndOnTheScreenWhileItWaits) {
  type_reply(*console, "no-such-tool x");
  console->type_bytes("k");
  // The command reports TRUE although nothing could be run, and it still reads the k as the key it
  // waits for.
  ASSERT_EQ(os2_execute_program(FALSE, 1), TRUE);
  EXPECT_FALSE(console->key_waiting());
  EXPECT_EQ(console->suspends(), 0);  // so the editor's own screen showed it
  EXPECT_EQ(console->row_text(23).substr(0, 5), "[End]");
}

TEST_F(Os2Programs, IShellStartsTheCommandProcessorByItself) {
  // The script writes the number of its arguments; 0 shows that the command processor was started
  // bare, with no switch and no command.
  ScratchDirectory::put("myshell", "#!/bin/sh\necho \"$#\" >out\n", true);
  setenv("COMSPEC", (scratch.path() + "/myshell").c_str(), 1);
  EXPECT_EQ(os2_i_shell(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "0\n");
  EXPECT_TRUE(ed->screen_garbage);
  setenv("COMSPEC", "", 1);
  EXPECT_EQ(os2_i_shell(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Execution failed]");
}

}  // namespace
