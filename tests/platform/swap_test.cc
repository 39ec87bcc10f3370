/*
 * Runs spawn_swapped on fake shell programs and judges it from both sides: by what the child wrote
 * to "out", and by the return value, errno, memory and MCB chain left to the parent. The tests of
 * memory take fill_memory() and chain() as a reference, spawn, and compare again. That reference
 * has to come after the last allocation, because the copy also holds the MCB bytes between the
 * blocks. When a spawn is refused, a missing "out" shows that no child ran.
 */
#include <cerrno>
#include <string>

#include "tests/platform/swap_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// The fake program's record of its arguments, the swap files it saw in TMP
// and their modes.
const char* const RECORDER =
    "printf '%s|' \"$@\" >out\n"
    "for f in \"$TMP\"/vm*; do [ -e \"$f\" ] && stat -c 'vm %a' \"$f\" >>out; done\n"
    "exit 5\n";

TEST_F(SwapTest, TheArenaRunsFromTheCoreToTheProgramsLastBlock) {
  Arena a = arena();
  EXPECT_EQ(a.start, pc::PROGRAM_PSP + CORE_PARAGRAPHS);
  EXPECT_EQ(a.end, pc::PROGRAM_PSP + pc::PROGRAM_PARAGRAPHS);
  const uint16_t first = allocate(0x100);
  const uint16_t gap = allocate(0x80);
  const uint16_t last = allocate(0x40);
  // The MCB of this block sits at last + 0x40, right behind the previous block, so its own segment
  // is last + 0x41, the one handed to set_owner below.
  allocate(0x10);
  // The last block is handed to another owner, a middle one freed.
  pc::machine().dos().memory().set_owner(uint16_t(last + 0x41), 0x1234);
  pc::Registers r;
  r.ax = 0x4900;
  r.es = gap;
  pc::int86(0x21, r);
  a = arena();
  // The freed gap does not cut the arena short, since a block of the program still follows it. The
  // block with the foreign owner is left out, so the end is the paragraph just behind last.
  EXPECT_EQ(a.end, last + 0x40);
  EXPECT_GT(a.end, first);
  EXPECT_EQ(a.bytes(), uint32_t(last + 0x40 - a.start) * 16);
}

TEST_F(SwapTest, ThroughExtendedMemoryTheArenaComesBackByteForByte) {
  program("record", RECORDER);
  allocate(0x100);
  allocate(0x200);
  const std::vector<uint8_t> before = fill_memory();
  const auto blocks = chain();
  // A nonzero errno beforehand makes the zero below prove that a successful spawn clears it.
  errno = EINVAL;
  EXPECT_EQ(spawn("record", {"record", "one", "two"}), 5);
  EXPECT_EQ(errno, 0);
  // printf repeats its format for each argument, giving "one|two|". A swap file in TMP would have
  // added a "vm" line with its mode.
  EXPECT_EQ(ScratchDirectory::get("out"), "one|two|");  // no swap file
  EXPECT_EQ(chain(), blocks);
  EXPECT_TRUE(memory_now() == before);
  EXPECT_EQ(console.suspends(), 1);
}

TEST_F(SwapTest, ThroughADiskFileTheArenaComesBackByteForByte) {
  program("record", RECORDER);
  allocate(0x300);
  const std::vector<uint8_t> before = fill_memory();
  const auto blocks = chain();
  // Both media end in a swap file that only its owner can read and write. The reference is taken
  // once for both rounds, so the second round also starts from memory that the first one restored.
  for (const char* medium : {"disk", "ems"}) {
    setenv("SWAPPING", medium, 1);
    EXPECT_EQ(spawn("record", {"record", medium}), 5);
    EXPECT_EQ(ScratchDirectory::get("out"), std::string(medium) + "|vm 600\n");
    EXPECT_EQ(chain(), blocks);
    EXPECT_TRUE(memory_now() == before) << medium;
    // The child saw the file while it ran, so it has to be gone only after the spawn.
    EXPECT_EQ(scratch.temp_listing(), "");
  }
}

TEST_F(SwapTest, SwappingIsMatchedExactly) {
  program("record", RECORDER);
  setenv("SWAPPING", "none", 1);
  const std::vector<uint8_t> before = fill_memory();
  // A refused medium fails before anything is started: no "out" exists, and the memory compared at
  // the end is still the pattern.
  EXPECT_EQ(spawn("record", {"record"}), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_FALSE(std::filesystem::exists("out"));
  // In capitals it is no medium name and selects the default, XMS.
  setenv("SWAPPING", "XMS", 1);
  EXPECT_EQ(spawn("record", {"record", "x"}), 5);
  EXPECT_EQ(ScratchDirectory::get("out"), "x|");
  EXPECT_TRUE(memory_now() == before);
}

class SwapWithoutXms : public SwapTest {
 protected:
  // The size has to go through the base constructor, because the machine is attached there.
  SwapWithoutXms() : SwapTest(0) {}
};

TEST_F(SwapWithoutXms, ExtendedMemoryMissingOrTooSmallFallsBackToDisk) {
  program("record", RECORDER);
  EXPECT_EQ(spawn("record", {"record"}), 5);
  // SWAPPING is unset here, so falling back to disk is the default's own doing. Without arguments
  // printf still uses its format once, hence the lone bar.
  EXPECT_EQ(ScratchDirectory::get("out"), "|vm 600\n");
}

// The disk fills up while the arena is written out: nothing runs, and the
// arena, the chain and the temporary directory are as they were.
TEST_F(SwapWithoutXms, AFullDiskRunsNothingAndLosesNothing) {
  program("record", RECORDER);
  allocate(0x400);
  const std::vector<uint8_t> before = fill_memory();
  const auto blocks = chain();
  int result = 0;
  int error = 0;
  {
    const FileSizeLimit limit;
    result = spawn("record", {"record"});
    // errno is copied inside the block, since the end of the limit and the checks after it could
    // overwrite it.
    error = errno;
  }
  EXPECT_EQ(result, -1);
  EXPECT_EQ(error, ENOSPC);
  EXPECT_FALSE(std::filesystem::exists("out"));
  EXPECT_EQ(chain(), blocks);
  EXPECT_TRUE(memory_now() == before);
  EXPECT_EQ(scratch.temp_listing(), "");
  // The failure comes before the console is given up to a child, so no suspend is counted.
  EXPECT_EQ(console.suspends(), 0);
  // A swap file that cannot be made at all is no room either.
  setenv("TMP", (scratch.path() + "/missing").c_str(), 1);
  EXPECT_EQ(spawn("record", {"record"}), -1);
  EXPECT_EQ(errno, ENOSPC);
}

TEST_F(SwapTest, ATailOf126BytesIsPassedAnd127IsRefused) {
  program("count", "printf '%s' \"$*\" | wc -c >out\n");
  // The arguments are joined by one space: 63 + 1 + 62 = 126 characters pass, while 63 + 1 + 63 =
  // 127 are refused with E2BIG.
  const std::string a(63, 'a'), b(62, 'b'), c(63, 'c');
  EXPECT_EQ(spawn("count", {"count", a.c_str(), b.c_str()}), 0);
  EXPECT_EQ(ScratchDirectory::get("out"), "126\n");
  // Without this the file of the first run would hide whether the second one ran.
  std::filesystem::remove("out");
  EXPECT_EQ(spawn("count", {"count", a.c_str(), c.c_str()}), -1);
  EXPECT_EQ(errno, E2BIG);
  EXPECT_FALSE(std::filesystem::exists("out"));
}

TEST_F(SwapTest, MakeGetsItsArgumentsThroughTheEnvironmentAndAsItsOwn) {
  program("make",
          "printf '%s|' \"$@\" >out\n"
          "env | grep '^_arg' | sort >>out\n");
  // Leftovers of an outer make: _argv7 must not reach the child, and _argc must be replaced. The
  // new count includes the program name, so three strings give _argc=3 and _argv0 to _argv2.
  setenv("_argv7", "stale", 1);
  setenv("_argc", "9", 1);
  EXPECT_EQ(spawn("make", {"make", "-k", "all"}), 0);
  unsetenv("_argv7");
  unsetenv("_argc");
  EXPECT_EQ(ScratchDirectory::get("out"),
            "-k|all|_argc=3\n_argv0=make\n_argv1=-k\n_argv2=all\n");
}

TEST_F(SwapTest, ToolsGetResponseFilesThatAreRemovedAfterwards) {
  // Each tool keeps its command line and its response file.
  const char* const keeper =
      "printf '%s|' \"$@\" >out\n"
      "for a in \"$@\"; do case \"$a\" in @*) cat \"${a#@}\" >>out;; esac; done\n";
  for (const char* tool : {"link", "lib", "pkzip"}) program(tool, keeper);
  // An existing library, so that the second lib run differs from the first: for the missing "new"
  // the response file holds an extra "y" line, for "old" it does not.
  ScratchDirectory::put("old.lib", "");
  std::string out;

  EXPECT_EQ(spawn("link", {"link", "a.obj", "b.obj,app.exe"}), 0);
  out = ScratchDirectory::get("out");
  EXPECT_EQ(out.substr(0, 8), "/batch|@");
  // The file's text begins behind the bar that ends the "@" argument. The comma in "b.obj,app.exe"
  // has become a line break.
  EXPECT_EQ(out.substr(out.find('|', 8) + 1), "a.obj b.obj\napp.exe \n\n\n");

  EXPECT_EQ(spawn("lib", {"lib", "/page", "new", "x.obj", "-old.obj"}), 0);
  out = ScratchDirectory::get("out");
  EXPECT_EQ(out.substr(0, 9), "/nologo|@");
  // A plain object name gets "-+" put before it, while "-old.obj" keeps the operator it came with.
  EXPECT_EQ(out.substr(out.find('|', 9) + 1), "/page new \ny\n-+x.obj -old.obj \n\n\n");
  EXPECT_EQ(spawn("lib", {"lib", "old", "x.obj"}), 0);
  out = ScratchDirectory::get("out");
  EXPECT_EQ(out.substr(out.find('|', 9) + 1), "old \n-+x.obj \n\n\n");

  // Options and the archive name stay on the command line; the names after them go into the
  // response file, one to a line.
  EXPECT_EQ(spawn("pkzip", {"pkzip", "-a", "-r", "save.zip", "one", "two"}), 0);
  out = ScratchDirectory::get("out");
  EXPECT_EQ(out.substr(0, 16), "-a|-r|save.zip|@");
  EXPECT_EQ(out.substr(out.find('|', 16) + 1), "one\ntwo\n\n");
  EXPECT_EQ(scratch.temp_listing(), "");
  EXPECT_EQ(spawn("pkzip", {"pkzip", "-a"}), -1);
  EXPECT_EQ(errno, E2BIG);
}

TEST_F(SwapTest, AResponseFileThatCannotBeMadeIsReported) {
  program("link", "echo ran >out\n");
  setenv("TMP", (scratch.path() + "/missing").c_str(), 1);
  EXPECT_EQ(spawn("link", {"link", "a.obj"}), -1);
  EXPECT_EQ(errno, E2BIG);
  EXPECT_FALSE(std::filesystem::exists("out"));
  // rfind with position 0 can match only at the very start, so the system's error text after the
  // prefix is left open.
  EXPECT_EQ(console.text().rfind("can't open link respond file: " + scratch.path() + "/missing/lkXXXXXX: ", 0), 0u)
      << console.text();
}

TEST_F(SwapTest, BatchFilesAndShellScriptsRunThroughTheirInterpreters) {
  // The batch file has no "#!" line, and its $0 shows the full path found through PATH.
  ScratchDirectory::put("bin/job.bat", "echo \"$0 $*\" >out\n", true);
  ScratchDirectory::put("bin/task.sh", "#!/bin/sh\necho \"task $*\" >out\n", true);
  EXPECT_EQ(spawn("job", {"job", "one"}), 0);
  EXPECT_EQ(ScratchDirectory::get("out"), scratch.path() + "/bin/job.bat one\n");
  scratch.environment.set("SHELL", "/bin/sh");
  EXPECT_EQ(spawn("task", {"task", "two"}), 0);
  EXPECT_EQ(ScratchDirectory::get("out"), "task two\n");
  // Without SHELL the script is started directly.
  scratch.environment.unset("SHELL");
  EXPECT_EQ(spawn("task", {"task", "three"}), 0);
  EXPECT_EQ(ScratchDirectory::get("out"), "task three\n");
  EXPECT_EQ(spawn("nothing-like-this", {"x"}), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(SwapTest, TooManyBlocksRunNothingAndEverythingIsTakenBack) {
  program("record", RECORDER);
  for (int i = 0; i < 26; ++i) allocate(0x20);
  const std::vector<uint8_t> before = fill_memory();
  const auto blocks = chain();
  EXPECT_EQ(spawn("record", {"record"}), -1);
  EXPECT_EQ(errno, ENOMEM);
  EXPECT_FALSE(std::filesystem::exists("out"));
  EXPECT_EQ(chain(), blocks);
  EXPECT_TRUE(memory_now() == before);
  EXPECT_NE(console.text().find("Reason: Too many MCBs."), std::string::npos);
  // 25 are fine.
  pc::Registers r;
  r.ax = 0x4900;
  // Function 49h frees the block one before the end of the chain, and with that one fewer the same
  // spawn goes through.
  r.es = std::get<0>(blocks[blocks.size() - 2]);
  pc::int86(0x21, r);
  EXPECT_EQ(spawn("record", {"record"}), 5);
}

TEST_F(SwapTest, CtrlBreakWhileTheChildRunsAddsTheBreakFlag) {
  // $PPID is the process that started the script, so the signal arrives in the parent while it
  // waits for the child.
  program("interrupted", "kill -INT $PPID\nexit 3\n");
  // The child's exit code stays in the low byte and the break adds 0x200, giving 0x203.
  EXPECT_EQ(spawn("interrupted", {"interrupted"}), 0x200 + 3);
  EXPECT_NE(console.text().find("\r\n\a*** Interrupt.\r\n"), std::string::npos);
  EXPECT_EQ(pc::machine().memory().vector(0x23), (pc::FarPtr{0xF000, 0xFF53}));  // put back
  EXPECT_EQ(spawn("interrupted", {"x"}) & 0x200, 0x200);
  program("calm", "exit 0\n");
  // The flag belongs to one spawn and is not carried over into the next.
  EXPECT_EQ(spawn("calm", {"calm"}), 0);
}

}  // namespace
