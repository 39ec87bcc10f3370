/*
 * Starts real child processes through DosExecPgm and checks their result codes, the files they
 * write and the handover of the console, then checks that DosWrite reaches the console's text and
 * the screen. The fixture attaches a headless console, and the OS/2 calls work on that one without
 * being passed it. Execution is synchronous, so results and output files can be read as soon as a
 * call returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "machine/host/headless_console.h"
#include "machine/os2/doscalls.h"
#include "machine/os2/process.h"
#include "machine/os2/system.h"
#include "machine/os2/vio.h"
#include "machine/runtime/environment.h"
#include "tests/support/scratch_directory.h"

namespace os2 {
namespace {

class Os2ProcessTest : public testing::Test {
 protected:
  // The console member is already built when this body runs, and the destructor body detaches it
  // before the member is destroyed.
  Os2ProcessTest() { attach(console); }
  ~Os2ProcessTest() override { detach(); }

  // The argument block: name, NUL, text, NUL, NUL.
  static std::string arguments(const std::string& name, const std::string& text) {
    return name + '\0' + text + '\0' + '\0';
  }
  USHORT exec(const std::string& program, const std::string& text, const char* env = nullptr) {
    return DosExecPgm(fail_name, sizeof fail_name, EXEC_SYNC, arguments(program, text).c_str(), env,
                      &results, program.c_str());
  }

  ScratchDirectory scratch;
  host::HeadlessConsole console{25, 80};
  char fail_name[64] = "";
  RESULTCODES results;
};

TEST_F(Os2ProcessTest, TheCommandProcessorRunsALineWithTheConsoleHandedOver) {
  // The default can be checked only if the host environment has no COMSPEC of its own.
  if (!getenv("COMSPEC")) {
    EXPECT_STREQ(runtime::get_env("COMSPEC"), "C:\\OS2\\CMD.EXE");
  }
  ASSERT_EQ(exec("C:\\OS2\\CMD.EXE", "/c echo one two >out; exit 3"), NO_ERROR);
  EXPECT_EQ(results.codeTerminate, TC_EXIT);
  EXPECT_EQ(results.codeResult, 3);
  EXPECT_EQ(ScratchDirectory::get("out"), "one two\n");
  EXPECT_EQ(console.suspends(), 1);
  EXPECT_EQ(console.resumes(), 1);
}

TEST_F(Os2ProcessTest, AProgramGetsItsArgumentTextSplitAndTheGivenEnvironment) {
  ScratchDirectory::put("show", "#!/bin/sh\nprintf '%s|' \"$@\" \"$QW_V\" >out\n", true);
  // The written NUL and the literal's own terminator make the two NULs that end an environment
  // block.
  const char env[] = "QW_V=given\0";
  ASSERT_EQ(exec("show", "a \"b c\"", env), NO_ERROR);
  EXPECT_EQ(ScratchDirectory::get("out"), "a|b c|given|");
}

TEST_F(Os2ProcessTest, AChildEndedByASignal) {
  // $$ is the shell's own process id, so the child ends itself by the signal. SIGKILL is reported
  // as a killed process, SIGSEGV as a trap.
  ASSERT_EQ(exec("CMD.EXE", "/c kill -KILL $$"), NO_ERROR);
  EXPECT_EQ(results.codeTerminate, TC_KILLPROCESS);
  // The limit of 0 keeps the crash from leaving a core file.
  ASSERT_EQ(exec("CMD.EXE", "/c ulimit -c 0; kill -SEGV $$"), NO_ERROR);
  EXPECT_EQ(results.codeTerminate, TC_TRAP);
}

TEST_F(Os2ProcessTest, ProgramsThatCannotStart) {
  ScratchDirectory::put("notes.txt", "text");
  EXPECT_EQ(exec("missing.exe", ""), ERROR_FILE_NOT_FOUND);
  EXPECT_STREQ(fail_name, "missing.exe");
  EXPECT_EQ(exec("notes.txt", ""), ERROR_ACCESS_DENIED);
  // Neither failed start took the console away from the program.
  EXPECT_EQ(console.suspends(), 0);
  EXPECT_EQ(DosExecPgm(nullptr, 0, 1, nullptr, nullptr, &results, "CMD.EXE"), ERROR_INVALID_FUNCTION);
}

TEST_F(Os2ProcessTest, StandardOutputAndErrorReachTheConsoleText) {
  USHORT written = 0;
  EXPECT_EQ(DosWrite(1, "[End]\n", 6, &written), NO_ERROR);
  EXPECT_EQ(written, 6);
  EXPECT_EQ(DosWrite(2, "err", 3, nullptr), NO_ERROR);
  EXPECT_EQ(DosWrite(5, "x", 1, nullptr), ERROR_INVALID_HANDLE);
  EXPECT_EQ(console.text(), "[End]\nerr");
}

// The row of the screen as shown, without trailing blanks.
std::string shown_row(int row) {
  std::string text;
  for (int col = 0; col < 80; ++col) text += char(shown_cells()[row * 80 + col].ch);
  // For a blank row the search gives npos, and adding 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(Os2ProcessTest, StandardOutputIsWrittenOnTheScreenAtTheCursor) {
  ASSERT_EQ(VioSetCurPos(22, 78, 0), NO_ERROR);
  // Here a and b fill columns 78 and 79, and c and d wrap to row 23. The backspace returns to
  // column 1, where X replaces d.
  ASSERT_EQ(DosWrite(1, "abcd\bX", 6, nullptr), NO_ERROR);
  EXPECT_EQ(shown_row(22).substr(78), "ab");
  EXPECT_EQ(shown_row(23), "cX");
  // The first line feed moves to row 24 and the second scrolls. [End] is written on row 24, and
  // the last line feed scrolls it up to row 23.
  ASSERT_EQ(DosWrite(1, "\r\n\n[End]\n", 9, nullptr), NO_ERROR);
  // Two line feeds at the bottom scrolled the screen up by two rows.
  EXPECT_EQ(shown_row(20).substr(78), "ab");
  EXPECT_EQ(shown_row(21), "cX");
  EXPECT_EQ(shown_row(23), "[End]");
  EXPECT_EQ(shown_row(24), "");
  USHORT row = 0, col = 0;
  VioGetCurPos(&row, &col, 0);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 5);  // a line feed keeps the column
}

}  // namespace
}  // namespace os2
