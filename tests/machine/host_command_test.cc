/*
 * Checks how a program name and its argument text become a host path and an argument vector. The
 * text functions are tested alone with tables. The fixture tests go through one helper that
 * expects success and returns the filled command, while the last test calls the function itself to
 * see it fail with errno. SHELL is set to /bin/sh around each fixture test, because command
 * processor cases take their path from it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "machine/runtime/host_command.h"
#include "tests/support/scratch_directory.h"

namespace {

using Strings = std::vector<std::string>;

// Quotes group text without ending a word, so a"b c"d is the single argument ab cd. A backslash is
// an ordinary character unless a quote follows it. An empty pair of quotes gives one empty
// argument, while a blank line gives none.
TEST(SplitCommandLine, BlanksQuotesAndEscapedQuotes) {
  const std::pair<const char*, Strings> cases[] = {
      {"", {}},
      {"  \t ", {}},
      {" one  two\tthree ", {"one", "two", "three"}},
      {"\"two words\" x", {"two words", "x"}},
      {"a\"b c\"d", {"ab cd"}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"back\\slash", {"back\\slash"}},
      {"\"\"", {""}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(runtime::split_command_line(line), expected) << line;
}

TEST(ShellQuoted, EveryByteStaysLiteral) {
  EXPECT_EQ(runtime::shell_quoted("/tmp/a b"), "'/tmp/a b'");
  // A single quote cannot stand inside single quotes, so the quoting closes, adds an escaped quote
  // and opens again. $HOME stays inside quotes and is not expanded.
  EXPECT_EQ(runtime::shell_quoted("it's $HOME"), "'it'\\''s $HOME'");
}

TEST(CommandProcessor, NamedByItsLastComponentInAnyCase) {
  for (const char* name : {"C:\\COMMAND.COM", "command.com", "c:/dos/Command.Com", "CMD.EXE",
                           "C:\\OS2\\cmd.exe"})
    EXPECT_TRUE(runtime::is_command_processor(name)) << name;
  // The whole last component must match, extension included, so a directory called COMMAND.COM in
  // the middle of a path does not count.
  for (const char* name : {"COMMAND", "command.exe", "cmd", "C:\\COMMAND.COM\\x"})
    EXPECT_FALSE(runtime::is_command_processor(name)) << name;
  // The host shell stands in for the command processor, so the named path need not exist.
  EXPECT_TRUE(runtime::is_program_file("C:\\NO\\SUCH\\COMMAND.COM"));
}

class HostCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* shell = getenv("SHELL");
    // Copied into a string, since the pointer from getenv may not outlive the setenv below.
    if (shell) saved_shell_ = shell;
    setenv("SHELL", "/bin/sh", 1);
  }
  void TearDown() override {
    // An empty saved string stands for a SHELL that was not set.
    if (saved_shell_.empty())
      unsetenv("SHELL");
    else
      setenv("SHELL", saved_shell_.c_str(), 1);
  }
  // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
  static runtime::HostCommand command(const char* program, const char* text,
                                      const Strings& env = {}) {
    runtime::HostCommand out;
    EXPECT_TRUE(runtime::host_command(program, text, env, out)) << program << " " << text;
    return out;
  }

  ScratchDirectory scratch_;
  std::string saved_shell_;
};

// Quotes, double blanks and redirections are left for the shell to read, so the text after /c and
// its blank stays one argument. A bare /c still passes an empty line.
TEST_F(HostCommandTest, CommandProcessorRunsTheLineWholeThroughTheHostShell) {
  const std::pair<const char*, const char*> cases[] = {
      {" /c sort -r <in >'out file'", "sort -r <in >'out file'"},
      {"/C echo \"a  b\"", "echo \"a  b\""},
      {"/c", ""},
  };
  for (const auto& [text, line] : cases) {
    runtime::HostCommand c = command("C:\\COMMAND.COM", text);
    EXPECT_EQ(c.path, "/bin/sh");
    EXPECT_EQ(c.argv, (Strings{"/bin/sh", "-c", line})) << text;
  }
  EXPECT_EQ(command("CMD.EXE", "/c ls").argv, (Strings{"/bin/sh", "-c", "ls"}));
}

TEST_F(HostCommandTest, CommandProcessorWithoutALineIsTheInteractiveShell) {
  // Neither /k nor /cx counts as /c, so the shell starts without arguments.
  for (const char* text : {"", "  ", "/k dir", "/cx"}) {
    runtime::HostCommand c = command("C:\\COMMAND.COM", text);
    EXPECT_EQ(c.argv, Strings{"/bin/sh"}) << text;
  }
  unsetenv("SHELL");
  EXPECT_EQ(command("cmd.exe", "").path, "/bin/sh");
}

TEST_F(HostCommandTest, HostShellTakesDashCInPlaceOfSlashC) {
  EXPECT_EQ(command("/bin/sh", " /c echo a  b").argv, (Strings{"/bin/sh", "-c", "echo a  b"}));
  EXPECT_EQ(command("/bin/sh", "-c exit 3").argv, (Strings{"/bin/sh", "-c", "exit 3"}));
  EXPECT_EQ(command("/bin/sh", "").argv, Strings{"/bin/sh"});
  // With neither -c nor /c in front, the text is split as for other programs.
  EXPECT_EQ(command("/bin/sh", "script.sh one").argv, (Strings{"/bin/sh", "script.sh", "one"}));
}

TEST_F(HostCommandTest, OtherProgramsGetTheTextSplit) {
  ScratchDirectory::put("tool", "#!/bin/sh\n", true);
  EXPECT_EQ(command("tool", " one \"two three\"").argv, (Strings{"tool", "one", "two three"}));
  // Names resolve as DOS names do: either separator, any case.
  EXPECT_EQ(command("C:.\\TOOL", "").path, "./tool");
}

TEST_F(HostCommandTest, ArgumentsInTheEnvironmentWhenTheTextIsEmpty) {
  ScratchDirectory::put("make", "#!/bin/sh\n", true);
  // The count includes _argv0, so 3 covers indexes 0 to 2. The value of _argv1 is itself split,
  // giving -k and all.
  const Strings env = {"PATH=/bin", "_argv0=make", "_argv1= -k all", "_argv2=x", "_argc=3"};
  EXPECT_EQ(command("make", "", env).argv, (Strings{"make", "-k", "all", "x"}));
  EXPECT_EQ(command("make", " clean", env).argv, (Strings{"make", "clean"}));
  EXPECT_EQ(command("/bin/sh", "", {"_argv0=sh", "_argv1= /c exit 4", "_argc=2"}).argv,
            (Strings{"/bin/sh", "-c", "exit 4"}));
  // The command processor takes its line from nowhere else.
  EXPECT_EQ(command("COMMAND.COM", "", {"_argv1=/c exit 4", "_argc=2"}).argv, Strings{"/bin/sh"});
}

TEST_F(HostCommandTest, NoProgramOnTheHost) {
  ScratchDirectory::put("plain.txt", "text");
  std::filesystem::create_directory("dir");
  const std::pair<const char*, int> cases[] = {
      {"missing", ENOENT}, {"dir", ENOENT}, {"plain.txt", EACCES}, {"d:\\x.exe", ENOENT}};
  for (const auto& [name, error] : cases) {
    runtime::HostCommand out;
    // Cleared so that an error left by the previous case cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(runtime::host_command(name, "", {}, out)) << name;
    EXPECT_EQ(errno, error) << name;
    EXPECT_FALSE(runtime::is_program_file(name)) << name;
  }
  EXPECT_TRUE(runtime::is_program_file("/bin/sh"));
}

}  // namespace
