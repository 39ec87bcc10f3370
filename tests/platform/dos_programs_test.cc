/*
 * Runs real host programs through the editor's program commands and checks what they leave behind:
 * buffer text, windows, exit status, temporary files and screen output. The fixture opens the
 * terminal and sets up a scratch directory whose bin is searched first. A typical test queues the
 * command line as a typed reply, calls the command, then looks at the buffer or at a file the
 * program wrote. Keys still waiting afterwards show whether the command paused for one.
 */
#include <cstring>
#include <string>

#include "command/program_commands.h"
#include "core/line.h"
#include "core/undo_history.h"
#include "display/update.h"
#include "edit/region_commands.h"
#include "edit/undo_commands.h"
#include "machine/pc/dos_memory.h"
#include "machine/runtime/environment.h"
#include "platform/dos/dos_programs.h"
#include "platform/dos/swap/resident_core.h"
#include "tests/platform/pc_fixture.h"
#include "tests/platform/programs_fixture.h"

namespace {

class DosPrograms : public PcDriverTest {
 protected:
  void SetUp() override {
    PcDriverTest::SetUp();
    ed->term.open();
    ed->term.kbd_open();
    // A COMSPEC inherited from the host must not choose the command processor; the i_shell test
    // sets its own.
    scratch.environment.unset("COMSPEC");
    scratch.environment.keep("SWAPPING");
    std::filesystem::create_directory("bin");
    // The scratch bin comes first so that its programs win over host ones of the same name, and
    // the old PATH stays behind it for tools such as sort and paste.
    scratch.environment.set("PATH", scratch.path() + "/bin:" + getenv("PATH"));
  }

  // As a member it is built with each test object, before SetUp uses its path and environment.
  ScratchDirectory scratch;
};

TEST_F(DosPrograms, PipeTwiceReplacesTheCommandBuffer) {
  // The first run prints two lines and the second run one, so leftovers from the first would show
  // in the final text.
  type_reply(*console, "echo first; echo line");
  ASSERT_EQ(pipe_command(FALSE, 1), TRUE);
  type_reply(*console, "echo second");
  ASSERT_EQ(pipe_command(FALSE, 1), TRUE);
  Buffer* bp = buffer_find("command", false, 0);
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(ed->current_buffer, bp);
  EXPECT_EQ(buffer_text(bp), "second");
  EXPECT_TRUE(bp->modes & MD_VIEW);
  // The second run adds no window: one shows the output and the other still shows main.
  EXPECT_EQ(window_count(), 2);
  ASSERT_NE(window_not_on(bp), nullptr);
  EXPECT_STREQ(window_not_on(bp)->buffer->name, "main");
  EXPECT_EQ(ed->rval, 0);
  EXPECT_EQ(scratch.temp_listing(), "");
  EXPECT_EQ(console->suspends(), 2);
}

TEST_F(DosPrograms, FilterSortsKeepsTheFileNameAndMarksTheBufferChanged) {
  set_text("pear\napple\nfig");
  std::strcpy(ed->current_buffer->file_name, "fruit.txt");
  // Cleared first, so that finding the flag set afterwards is the filter's doing.
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  type_reply(*console, "sort");
  ASSERT_EQ(filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  EXPECT_STREQ(ed->current_buffer->file_name, "fruit.txt");
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_EQ(scratch.temp_listing(), "");
  // A filter that exits with a nonzero code counts as failed: its code goes to rval and the buffer
  // keeps the text it had.
  type_reply(*console, "exit 3");
  EXPECT_EQ(filter_buffer(FALSE, 1), FALSE);
  EXPECT_EQ(ed->rval, 3);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  EXPECT_EQ(last_message(), "[Execution failed]");
  // The update that showed the message drew the mode line with the
  // temporary file's name; the next one shows the buffer's own again.
  update(false);
  EXPECT_NE(text_at(23, 0, 80).find("File: fruit.txt"), std::string::npos) << text_at(23, 0, 80);
}

TEST_F(DosPrograms, TheFilterReadsLinesEndedAsOnTheHost) {
  // A buffer saved with CR LF, which a host filter would take as part of
  // each line's text.
  set_text("one two\nthree four");
  ed->current_buffer->lf_line_ends = false;
  // paste joins the lines with blanks, so a CR passed along would turn up in the middle of the
  // result, after "two".
  type_reply(*console, "paste -s -d ' ' -");
  ASSERT_EQ(filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "one two three four");
  // The buffer's own line end setting survives; only the text handed to the filter was written the
  // host's way.
  EXPECT_FALSE(ed->current_buffer->lf_line_ends);
}

TEST_F(DosPrograms, ANarrowedBufferHasOnlyItsShownLinesFiltered) {
  set_text("top\npear\napple\nfig\nbottom");
  put_dot(1, 0);
  put_mark(4, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  type_reply(*console, "sort");
  ASSERT_EQ(filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  // The buffer has to stay narrowed after its text is replaced, or widening could not put top and
  // bottom back around the sorted lines.
  EXPECT_TRUE(ed->current_buffer->flags & BF_NARROWED);
  ASSERT_EQ(widen_from_region(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "top\napple\nfig\npear\nbottom");
}

// A filter is an edit like any other: undo puts the text it replaced back,
// narrowed or not, and what came before it stays undoable.
TEST_F(DosPrograms, AFilterIsOneUndoStep) {
  set_text("top\npear\napple\nfig\nbottom");
  // Commands are called directly here, so the test itself marks where each undo step begins.
  undo_next_command();
  ASSERT_EQ(line_insert_string("x"), TRUE);
  put_dot(1, 0);
  put_mark(4, 0);
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  type_reply(*console, "sort");
  undo_next_command();
  ASSERT_EQ(filter_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  undo_next_command();
  EXPECT_EQ(undo(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "pear\napple\nfig");
  undo_next_command();
  EXPECT_EQ(redo(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "apple\nfig\npear");
  ASSERT_EQ(widen_from_region(FALSE, 1), TRUE);
  undo_next_command();
  // Two steps go back: first the filter, then the inserted x. Narrowing and widening take up no
  // step, and with both edits undone the buffer counts as unchanged again.
  EXPECT_EQ(undo(FALSE, 2), TRUE);
  EXPECT_EQ(buffer_text(ed->current_buffer), "top\npear\napple\nfig\nbottom");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
}

TEST_F(DosPrograms, ShellCommandWaitsForAKeyUnlessRunFromAMacroLine) {
  type_reply(*console, "echo ran >out");
  console->type_bytes("x");
  ASSERT_EQ(shell_command(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "ran\n");
  EXPECT_EQ(console->text(), "\n--- Press any key to Continue ---");
  EXPECT_FALSE(pc_type_ahead());  // the key was read
  EXPECT_TRUE(ed->screen_garbage);
  ed->command_line_mode = true;  // the command line comes from the macro line
  ed->current_line_rest = "\"echo again >out\"";
  // This key is never read: a command line taken from a macro line does not pause, so the key is
  // still waiting at the end.
  console->type_bytes("y");
  ASSERT_EQ(shell_command(FALSE, 1), TRUE);
  ed->command_line_mode = false;
  EXPECT_EQ(ScratchDirectory::get("out"), "again\n");
  EXPECT_TRUE(pc_type_ahead());
}

TEST_F(DosPrograms, RunProgramFindsProgComAndPassesTheTailFromTheBlank) {
  // The script records the number and text of its arguments. Its exit code 258 is 256 + 2, so 2 is
  // what rval gets.
  ScratchDirectory::put("bin/prog.com", "#!/bin/sh\necho \"$#:$*\" >out\nexit 258\n", true);
  EXPECT_EQ(run_program("prog one two"), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "2:one two\n");
  EXPECT_EQ(ed->rval, 2);  // the low byte of the exit code
  // The tail as DOS got it, in the resident core.
  const uint8_t* tail = pc::far_pointer(pc::PROGRAM_PSP, CORE_TAIL);
  // The first byte is the length, 8 here, and the text follows it, starting with the blank after
  // the program name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(tail + 1), tail[0]), " one two");
  // A program that cannot be found leaves -1 in rval, apart from the exit codes of 0 to 255 that
  // one byte can give.
  EXPECT_EQ(run_program("no-such-prog x"), FALSE);
  EXPECT_EQ(ed->rval, -1);
  // A line too long for a command tail runs nothing.
  EXPECT_EQ(run_program(("prog " + std::string(130, 'x')).c_str()), FALSE);
  // With its blank that tail has 131 characters, while DOS keeps 128 bytes for the tail, including
  // the length byte and the closing CR, which leaves 126.
  EXPECT_EQ(ed->rval, -1);
  EXPECT_EQ(errno, E2BIG);
}

TEST_F(DosPrograms, ExecuteProgramWaitsWithEnd) {
  ScratchDirectory::put("bin/tool", "#!/bin/sh\necho \"$*\" >out\n", true);
  type_reply(*console, "tool a b");
  console->type_bytes("k");
  ASSERT_EQ(execute_program(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "a b\n");
  EXPECT_EQ(console->text(), "\r\n\n[End]");
  EXPECT_FALSE(pc_type_ahead());
}

TEST_F(DosPrograms, IShellRunsTheCommandProcessorAndReportsWhenItCannot) {
  ScratchDirectory::put("myshell", "#!/bin/sh\necho \"[$*]\" >out\n", true);
  // COMSPEC names the program to start. The script writes its arguments in brackets, so an empty
  // pair shows that it was given none.
  setenv("COMSPEC", (scratch.path() + "/myshell").c_str(), 1);
  EXPECT_EQ(i_shell(FALSE, 1), TRUE);
  EXPECT_EQ(ScratchDirectory::get("out"), "[]\n");
  setenv("COMSPEC", "", 1);
  EXPECT_EQ(i_shell(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Execution failed]");
  setenv("SWAPPING", "none", 1);
  unsetenv("COMSPEC");
  EXPECT_EQ(i_shell(FALSE, 1), FALSE);
  EXPECT_EQ(ed->rval, -1);
  unsetenv("SWAPPING");
}

TEST_F(DosPrograms, RestrictedModeRefusesEveryOne) {
  ed->restricted_mode = true;
  // No reply is queued, so each command has to refuse before it prompts.
  for (auto command : {i_shell, shell_command, execute_program, pipe_command, filter_buffer}) {
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(last_message(), "[That command is RESTRICTED]");
  }
  // Restricted mode goes off first, so that the refusal below comes from VIEW mode alone.
  ed->restricted_mode = false;
  ed->current_buffer->modes |= MD_VIEW;
  EXPECT_EQ(filter_buffer(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Key illegal in VIEW mode]");
  // The console was never handed over, so none of the refused commands got as far as starting a
  // program.
  EXPECT_EQ(console->suspends(), 0);
}

}  // namespace
