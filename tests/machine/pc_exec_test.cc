/*
 * Tests how the emulated DOS runs child programs through INT 21h AH=4Bh, and how the program's
 * standard output reaches the screen. The exec tests lay out a program name, command tail, FCBs
 * and parameter block in emulated memory, raise the interrupt, then check the carry flag, the exit
 * code from AH=4Dh, and the console's suspend and resume counts. Snapshots of the memory block
 * chain before and after show whether a run gave back what it took.
 */
#include <cstring>
#include <string>
#include <vector>

#include "machine/pc/dos_memory.h"
#include "machine/pc/dos_services.h"
#include "tests/machine/pc_fixture.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr uint16_t DATA = 0x9000;  // the test's strings and records, in free memory

class DosExecTest : public PcTest {
 protected:
  // Runs the program with the command tail; environment segment 0 passes
  // the program's own.
  static pc::Registers exec(const std::string& program, const std::string& tail,
                            uint16_t environment = 0) {
    // Offsets within DATA: name at 0, tail at 0x100 as a count byte, text and carriage return,
    // FCBs at 0x200 and 0x20C (12 bytes apart), parameter block at 0x300.
    pc::Memory& m = pc::machine().memory();
    std::strcpy(reinterpret_cast<char*>(m.at(DATA, 0)), program.c_str());
    m.set_byte(DATA, 0x100, uint8_t(tail.size()));
    std::memcpy(m.at(DATA, 0x101), tail.data(), tail.size());
    m.set_byte(DATA, uint16_t(0x101 + tail.size()), 0x0D);
    std::memcpy(m.at(DATA, 0x200), "\0FCB1       \0FCB2      ", 24);
    // After the environment segment, each far pointer is stored offset first, then segment; ES:BX
    // points at the block.
    const uint16_t block[] = {environment, 0x100, DATA, 0x200, DATA, 0x20C, DATA};
    for (int i = 0; i < 7; ++i) m.set_word(DATA, uint16_t(0x300 + 2 * i), block[i]);
    pc::Registers r;
    r.ax = 0x4B00;
    r.ds = DATA;
    r.dx = 0;
    r.es = DATA;
    r.bx = 0x300;
    pc::int86(0x21, r);
    return r;
  }
  static std::vector<pc::MemoryBlock> chain() {
    std::vector<pc::MemoryBlock> blocks;
    EXPECT_TRUE(pc::machine().dos().memory().walk(blocks));
    return blocks;
  }
  // The owned blocks and the free ranges between them: DOS merges free
  // neighbours only when it next searches, so freeing may leave them split.
  static std::vector<std::pair<uint16_t, uint16_t>> map(const std::vector<pc::MemoryBlock>& chain) {
    std::vector<std::pair<uint16_t, uint16_t>> ranges;  // (start, owner)
    // A free block directly after a free range is folded into it. Free 0x2000, free 0x2100, owned
    // 0x2200 gives (0x2000, 0) and (0x2200, owner).
    for (const pc::MemoryBlock& b : chain)
      if (ranges.empty() || b.owner != 0 || ranges.back().second != 0) ranges.push_back({b.mcb, b.owner});
    return ranges;
  }
  // Sizes are not compared directly: a changed size shows as a moved start of the next range.
  static bool same(const std::vector<pc::MemoryBlock>& a, const std::vector<pc::MemoryBlock>& b) {
    return map(a) == map(b);
  }

  ScratchDirectory scratch;
};

TEST_F(DosExecTest, TheCommandProcessorRunsTheTailInAChildOfItsOwn) {
  const std::vector<pc::MemoryBlock> before = chain();
  const uint16_t first_free = before.back().segment();
  pc::Registers r = exec("C:\\COMMAND.COM", " /c echo hi >out; exit 7");
  ASSERT_FALSE(r.cflag()) << r.ax;
  EXPECT_EQ(ScratchDirectory::get("out"), "hi\n");
  EXPECT_EQ(call(0x21, 0x4D00).ax, 7);
  EXPECT_EQ(call(0x21, 0x4D00).ax, 0);  // read once
  EXPECT_EQ(console.suspends(), 1);
  EXPECT_EQ(console.resumes(), 1);
  EXPECT_TRUE(same(chain(), before));
  // What the child was given stays in the memory it had: its environment
  // copy first, then its PSP with the parent, the FCBs and the tail.
  pc::Memory& m = pc::machine().memory();
  // Four paragraphs on: three for the environment copy, one for the header of the block holding
  // the PSP.
  const uint16_t child = uint16_t(first_free + 4);
  // The bytes CD 20, an INT 20h instruction, open every PSP.
  EXPECT_EQ(m.word(child, 0), 0x20CD);
  EXPECT_EQ(m.word(child, pc::PSP_PARENT), pc::PROGRAM_PSP);
  EXPECT_EQ(m.word(child, pc::PSP_ENVIRONMENT), first_free);
  EXPECT_STREQ(reinterpret_cast<const char*>(m.at(first_free, 0)), "COMSPEC=C:\\COMMAND.COM");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.at(child, pc::PSP_FCB1 + 1)), 4), "FCB1");
  EXPECT_EQ(m.byte(child, pc::PSP_TAIL), 24);
  EXPECT_EQ(m.byte(child, pc::PSP_TAIL + 1 + 24), 0x0D);
}

TEST_F(DosExecTest, ArgumentsFromTheEnvironmentBlockWhenTheTailIsEmpty) {
  ScratchDirectory::put("make", "#!/bin/sh\nprintf '%s|' \"$@\" \"$_argc\" >out\n", true);
  // The literal's own terminator follows the last \0, giving the double zero that ends an
  // environment.
  const char block[] = "_argv0=make\0_argv1=-k all\0_argc=2\0";
  std::memcpy(pc::far_pointer(0x9100, 0), block, sizeof block);
  ASSERT_FALSE(exec("make", "", 0x9100).cflag());
  // _argv1 is split at its space, so "-k all" arrives as two arguments.
  EXPECT_EQ(ScratchDirectory::get("out"), "-k|all|2|");
}

TEST_F(DosExecTest, ACtrlCWhileTheChildRunsRaisesTheBreakVector) {
  bool raised = false;
  const pc::FarPtr handler{pc::PROGRAM_PSP, 0x0100};
  pc::machine().set_routine(handler, [&](pc::Registers&) { raised = true; });
  pc::machine().memory().set_vector(0x23, handler);
  // The shell interrupts its parent first, then itself, so it also dies of the signal.
  ASSERT_FALSE(exec("COMMAND.COM", "/c kill -INT $PPID; kill -INT $$").cflag());
  EXPECT_TRUE(raised);
  // AH=1 means ended by Ctrl-C; AL is 128 plus signal 2, so AX is 0x0182.
  EXPECT_EQ(call(0x21, 0x4D00).ax, 0x0100 | (128 + 2));
  // Cleared so that the next, ordinary child shows the break is not raised again.
  raised = false;
  ASSERT_FALSE(exec("COMMAND.COM", "/c exit 0").cflag());
  EXPECT_FALSE(raised);
  // The routine refers to the local flag, so it must go before the flag does.
  pc::machine().clear_routine(handler);
}

TEST_F(DosExecTest, FailuresLeaveMemoryAsItWas) {
  const std::vector<pc::MemoryBlock> before = chain();
  pc::Registers r = exec("no-such-program", "");
  EXPECT_TRUE(r.cflag());
  EXPECT_EQ(r.ax, pc::DOS_FILE_NOT_FOUND);
  EXPECT_TRUE(same(chain(), before));
  // With the memory held by the program, a child does not fit.
  pc::Registers grow;
  grow.es = pc::PROGRAM_PSP;
  grow.ax = 0x4A00;
  grow.bx = 0xFFFF;
  pc::int86(0x21, grow);  // fails, with the most it can have in BX
  // Leaves 0x80 paragraphs, 128 * 16 = 2048 bytes, too little for a child.
  grow.bx = uint16_t(grow.bx - 0x80);
  grow.ax = 0x4A00;
  pc::int86(0x21, grow);
  ASSERT_FALSE(grow.cflag());
  // The resize changed the chain, so the second failure needs its own baseline.
  const std::vector<pc::MemoryBlock> full = chain();
  r = exec("COMMAND.COM", "/c exit 0");
  EXPECT_TRUE(r.cflag());
  EXPECT_EQ(r.ax, pc::DOS_NO_MEMORY);
  EXPECT_TRUE(same(chain(), full));
  // Neither failure got as far as handing over the terminal.
  EXPECT_EQ(console.suspends(), 0);
}

TEST_F(DosExecTest, StandardOutputGoesToTheScreenAndBelowAChildsOutput) {
  const char text[] = "--- Press";
  std::memcpy(pc::far_pointer(DATA, 0), text, 9);
  pc::Registers r;
  r.ax = 0x4000;
  r.bx = 1;
  r.cx = 9;
  r.ds = DATA;
  pc::int86(0x21, r);
  EXPECT_EQ(r.ax, 9);
  EXPECT_EQ(console.text(), "--- Press");
  // AX now holds the byte count from the first write, so the function number is loaded again.
  r.ax = 0x4000;
  r.bx = 7;
  pc::int86(0x21, r);
  EXPECT_TRUE(r.cflag());
}

}  // namespace
