/*
 * Checks how an argument list becomes what a DOS program can be given: a short command tail, an
 * environment and, for some tools, a response file. prepare_arguments fills all three in a
 * SpawnArguments and returns false when the tail does not fit. find_spawn_program turns a name
 * into the path to run, and apply_interpreter rewrites a path and its arguments in place when a
 * script needs another program to run it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "machine/runtime/environment.h"
#include "platform/dos/swap/program_search.h"
#include "platform/dos/swap/spawn_arguments.h"
#include "tests/platform/swap_fixture.h"

namespace {

using Strings = std::vector<std::string>;

bool has(const Strings& env, const std::string& entry) {
  return std::find(env.begin(), env.end(), entry) != env.end();
}

using SwapArguments = SwapTest;

TEST_F(SwapArguments, OptionVariablesCarryTheArgumentsOfClFlAndMasm) {
  const std::pair<const char*, const char*> cases[] = {
      {"cl", "CL=-nologo -c x.c"}, {"fl", "FL=-nologo -c x.c"}, {"masm", "MASM= -c x.c"}};
  // The first argument is the tool's name and selects the variable; the rest go into its value,
  // and the tail stays empty. The new entry is expected at the front of the environment.
  for (const auto& [tool, entry] : cases) {
    SpawnArguments out;
    ASSERT_TRUE(prepare_arguments({tool, "-c", "x.c"}, out));
    EXPECT_EQ(out.tail, "");
    EXPECT_EQ(out.environment.front(), entry);
  }
}

TEST_F(SwapArguments, OldArgumentEntriesAreNotPassedOn) {
  setenv("_argv12", "old", 1);
  setenv("_argc", "13", 1);
  // No number follows _argv here, so this is an ordinary variable and has to survive.
  setenv("_argvx", "kept", 1);
  SpawnArguments out;
  ASSERT_TRUE(prepare_arguments({"sort", "-r"}, out));
  unsetenv("_argv12");
  unsetenv("_argc");
  unsetenv("_argvx");
  EXPECT_EQ(out.tail, "-r");
  EXPECT_FALSE(has(out.environment, "_argv12=old"));
  EXPECT_FALSE(has(out.environment, "_argc=13"));
  EXPECT_TRUE(has(out.environment, "_argvx=kept"));
}

TEST_F(SwapArguments, ATailTooLongIsMarked) {
  SpawnArguments out;
  // A DOS command tail has 128 bytes, with a length byte and a closing carriage return among them,
  // so 127 characters cannot fit.
  EXPECT_FALSE(prepare_arguments({"x", std::string(127, 'a')}, out));
  EXPECT_EQ(out.tail, TAIL_TOO_LONG);
  SpawnArguments zip;
  EXPECT_FALSE(prepare_arguments({"pkunzip", "-o", std::string(120, 'b'), "a"}, zip));
  EXPECT_EQ(zip.tail, TAIL_TOO_LONG);
}

TEST_F(SwapArguments, LongResponseLinesAreContinued) {
  const std::string name(30, 'n');
  SpawnArguments link;
  // Each name with its ending is 35 characters. The line is broken after the first one with a plus
  // sign, and the short x still fits beside the second.
  ASSERT_TRUE(prepare_arguments({"link", name + "1.obj", name + "2.obj", "x"}, link));
  EXPECT_EQ(ScratchDirectory::get(link.response.path()),
            name + "1.obj +\n" + name + "2.obj x \n\n\n");
  SpawnArguments lib;
  // Here the sign for a continued line is an ampersand. An entry with no operator of its own gets
  // a plus, and the comma before list ends the line instead of being copied.
  ASSERT_TRUE(prepare_arguments({"lib", "new.lib", "+" + name + "a", "b" + name, ",list"}, lib));
  EXPECT_EQ(ScratchDirectory::get(lib.response.path()),
            "new.lib \ny\n+" + name + "a &\n+b" + name + " \nlist \n\n\n");
  // The file is the spawn's until it ends.
  const std::string path = lib.response.path();
  lib.response.remove();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SwapArguments, TheFileTestTriesExtensionsBeforeTheBareName) {
  // With both and both.exe side by side, only the order of the tries decides which one is found.
  ScratchDirectory::put("bin/both", "", true);
  ScratchDirectory::put("bin/both.exe", "", true);
  ScratchDirectory::put("bin/plain", "", true);
  ScratchDirectory::put("bin/dotted.txt", "", false);
  std::string found;
  ASSERT_TRUE(find_spawn_program("both", found));
  EXPECT_EQ(found, scratch.path() + "/bin/both.exe");
  ASSERT_TRUE(find_spawn_program("plain", found));
  EXPECT_EQ(found, scratch.path() + "/bin/plain");
  EXPECT_FALSE(find_spawn_program("dotted.txt", found));
  EXPECT_FALSE(find_spawn_program("c:plain", found));
  EXPECT_FALSE(find_spawn_program("\\plain", found));
  // Accepted although this test makes no such file, while the other names with a drive or a
  // backslash are refused.
  ASSERT_TRUE(find_spawn_program("C:\\COMMAND.COM", found));
}

TEST_F(SwapArguments, InterpreterRules) {
  const char* comspec = runtime::get_env("COMSPEC");
  std::string program = "/x/run.BAT";
  Strings args = {"run", "a", "b"};
  apply_interpreter(program, args);
  EXPECT_EQ(program, comspec);
  // The name stays first, then come the switch and the script's full path, then the old arguments.
  // The extension counts in capitals too.
  EXPECT_EQ(args, (Strings{"run", "/c", "/x/run.BAT", "a", "b"}));
  const char* shell = getenv("SHELL");
  // Copied into a string because setenv may make the pointer from getenv invalid.
  const std::string saved_shell = shell ? shell : "";
  setenv("SHELL", "/bin/sh", 1);
  program = "/x/go.sh";
  args = {"go"};
  apply_interpreter(program, args);
  if (saved_shell.empty())
    unsetenv("SHELL");
  else
    setenv("SHELL", saved_shell.c_str(), 1);
  EXPECT_EQ(program, "/bin/sh");
  EXPECT_EQ(args, (Strings{"go", "-c", "/x/go.sh"}));
  program = "/x/tool.exe";
  args = {"tool"};
  apply_interpreter(program, args);
  EXPECT_EQ(program, "/x/tool.exe");
}

}  // namespace
