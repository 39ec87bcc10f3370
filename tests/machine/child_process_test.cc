/*
 * Runs real shells to check how a child's end, arguments, environment and interrupts come back to
 * the caller, then checks temporary files and the variables a child would be given. The tests
 * share the process environment and the signal handlers, so they put back or unset much of what
 * they change. Where a scratch directory is used it is made first, since the paths checked later
 * depend on it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "machine/runtime/child_process.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/temp_files.h"
#include "tests/support/scratch_directory.h"

namespace {

using Strings = std::vector<std::string>;

runtime::ChildResult shell(const std::string& line, const Strings& env = {}) {
  return runtime::run_child("/bin/sh", {"sh", "-c", line}, env);
}

TEST(RunChild, ExitStatusAndTheEndingSignal) {
  EXPECT_EQ(shell("exit 0").status, 0);
  EXPECT_EQ(shell("exit 201").status, 201);
  // The shell signals itself, so only the child is hit: the status is 128 + 15 = 143 and
  // interrupted stays false.
  const runtime::ChildResult killed = shell("kill -TERM $$");
  EXPECT_EQ(killed.signal, SIGTERM);
  EXPECT_EQ(killed.status, 128 + SIGTERM);
  EXPECT_FALSE(killed.interrupted);
}

TEST(RunChild, ArgumentsAndEnvironmentArriveAsGiven) {
  ScratchDirectory scratch;
  // After the -c text, sh takes "a b" as $0 and "c" as $1; the spaces survive only if nothing
  // splits the arguments again.
  const runtime::ChildResult r = runtime::run_child(
      "/bin/sh", {"sh", "-c", "printf '%s|' \"$0\" \"$1\" \"$QW_X\" >out", "a b", "c"},
      {"QW_X=x y"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ScratchDirectory::get("out"), "a b|c|x y|");
}

TEST(RunChild, AProgramThatCannotStart) {
  const runtime::ChildResult r = runtime::run_child("/no/such/program", {"program"}, {});
  // -1 cannot be mistaken for an exit status, which is 0 to 255.
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.error, ENOENT);
}

// Ctrl-C goes to the whole foreground group; here the child sends it to
// this process, which only notes it, and takes its own default action.
TEST(RunChild, AnInterruptIsNotedAndTheChildGetsTheDefaultAction) {
  // An ignored signal stays ignored across exec, so the child dies of SIGINT only if it is reset
  // to the default before the program starts. Otherwise the shell would go on to the sleep.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction saved;
  sigaction(SIGINT, &ignore, &saved);
  const runtime::ChildResult r = shell("kill -INT $PPID; kill -INT $$; sleep 5");
  struct sigaction after;
  // One call both restores the first handler and fetches the one run_child left behind.
  sigaction(SIGINT, &saved, &after);
  EXPECT_TRUE(r.interrupted);
  EXPECT_EQ(r.signal, SIGINT);
  EXPECT_EQ(after.sa_handler, SIG_IGN);  // put back as it was
  EXPECT_FALSE(shell("exit 0").interrupted);
}

TEST(TempFile, MadeWithMode0600InTmpAndRemoved) {
  ScratchDirectory scratch;
  std::string path;
  {
    runtime::TempFile file;
    ASSERT_TRUE(file.create("qwt"));
    path = file.path();
    EXPECT_EQ(path.rfind(scratch.temp() + "/qwt", 0), 0u) << path;
    // The 10 characters are the slash, the 3 of "qwt" and 6 that make the name unique.
    EXPECT_EQ(path.size(), scratch.temp().size() + 10);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_GE(file.fd(), 0);
    runtime::TempFile other;
    ASSERT_TRUE(other.create("qwt"));
    EXPECT_NE(other.path(), path);
  }
  // Both files went out of scope with the block above, which removes them.
  EXPECT_EQ(scratch.temp_listing(), "");
}

TEST(TempFile, DirectoryChoiceAndAwkwardNames) {
  ScratchDirectory scratch;
  const std::string odd = scratch.path() + "/it's a dir";
  std::filesystem::create_directory(odd);
  const std::pair<std::pair<const char*, std::string>, std::string> cases[] = {
      {{"TMP", odd + "/"}, odd},
      {{"TEMP", odd}, odd},
      {{"TMPDIR", odd}, odd},
  };
  for (const auto& [variable, expected] : cases) {
    // Cleared so that the TEMP and TMPDIR cases are not decided by TMP.
    unsetenv("TMP");
    setenv(variable.first, variable.second.c_str(), 1);
    std::string dir;
    ASSERT_TRUE(runtime::temp_directory(dir));
    EXPECT_EQ(dir, expected) << variable.first;
    runtime::TempFile file;
    ASSERT_TRUE(file.create("qwd"));
    EXPECT_EQ(file.path().rfind(odd + "/qwd", 0), 0u);
    unsetenv(variable.first);
  }
  setenv("TMP", (scratch.path() + "/missing").c_str(), 1);
  runtime::TempFile none;
  EXPECT_FALSE(none.create("qwd"));
  EXPECT_FALSE(none.made());
}

TEST(Environment, SystemVariablesFillWhatTheHostLacks) {
  unsetenv("QW_SYSTEM_TEST");
  runtime::set_system_variable("QW_SYSTEM_TEST", "C:\\COMMAND.COM");
  EXPECT_STREQ(runtime::get_env("QW_SYSTEM_TEST"), "C:\\COMMAND.COM");
  Strings entries = runtime::environment_entries();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "QW_SYSTEM_TEST=C:\\COMMAND.COM"), 1);
  // The host's value now hides the system one, and the list must hold a single entry for the name,
  // not both.
  setenv("QW_SYSTEM_TEST", "/bin/sh", 1);
  EXPECT_STREQ(runtime::get_env("QW_SYSTEM_TEST"), "/bin/sh");
  entries = runtime::environment_entries();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "QW_SYSTEM_TEST=/bin/sh"), 1);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "QW_SYSTEM_TEST=C:\\COMMAND.COM"), 0);
  unsetenv("QW_SYSTEM_TEST");
  runtime::set_system_variable("QW_SYSTEM_TEST", "");
  EXPECT_EQ(runtime::get_env("QW_SYSTEM_TEST"), nullptr);
}

}  // namespace
