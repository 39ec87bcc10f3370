/*
 * Tests the DOS memory chain, the parsing of file names into an FCB and the extended memory driver
 * by way of emulated interrupts and far calls. Memory requests go through INT 21h, and the chain
 * is then walked to compare its blocks with the expected layout. XMS requests first ask INT 2Fh
 * for the driver's entry point and then call it with the function in AH. Steps within a test build
 * on each other, since later sizes and addresses depend on earlier allocations.
 */
#include <cstring>
#include <vector>

#include "machine/pc/dos_fcb.h"
#include "machine/pc/dos_memory.h"
#include "machine/pc/dos_services.h"
#include "machine/pc/xms_driver.h"
#include "tests/machine/pc_fixture.h"

namespace {

using pc::MemoryBlock;

class DosMemoryTest : public PcTest {
 protected:
  // Walks the chain afresh at each call, so the result shows the state after the latest request.
  static std::vector<MemoryBlock> chain() {
    std::vector<MemoryBlock> blocks;
    EXPECT_TRUE(pc::machine().dos().memory().walk(blocks));
    return blocks;
  }
  // The high byte of ax picks the function: 48h allocates, 49h frees and 4Ah resizes. bx is the
  // size in paragraphs, and es the segment of the block to free or resize.
  static pc::Registers memory_call(uint16_t ax, uint16_t bx, uint16_t es = 0) {
    pc::Registers r;
    r.ax = ax;
    r.bx = bx;
    r.es = es;
    pc::int86(0x21, r);
    return r;
  }
};

TEST_F(DosMemoryTest, TheProgramStartsWithItsEnvironmentAndItsBlockAndTheRestIsFree) {
  const std::vector<MemoryBlock> blocks = chain();
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(call(0x21, 0x6200).bx, pc::PROGRAM_PSP);
  EXPECT_EQ(blocks[0].owner, pc::PROGRAM_PSP);
  EXPECT_EQ(blocks[1].segment(), pc::PROGRAM_PSP);
  EXPECT_EQ(blocks[1].paragraphs, pc::PROGRAM_PARAGRAPHS);
  EXPECT_EQ(blocks[2].owner, 0);
  EXPECT_EQ(blocks[2].kind, pc::MCB_LAST);
  EXPECT_EQ(blocks[2].end(), pc::MEMORY_TOP);
  // The PSP holds the segment of the environment, whose first string is COMSPEC.
  const uint16_t environment = pc::machine().memory().word(pc::PROGRAM_PSP, pc::PSP_ENVIRONMENT);
  EXPECT_STREQ(reinterpret_cast<const char*>(pc::far_pointer(environment, 0)), "COMSPEC=C:\\COMMAND.COM");
}

TEST_F(DosMemoryTest, AllocateFreeAndResizeKeepTheChainWhole) {
  pc::Registers a = memory_call(0x4800, 0x100);
  ASSERT_FALSE(a.cflag());
  pc::Registers b = memory_call(0x4800, 0x200);
  ASSERT_FALSE(b.cflag());
  // One paragraph in front of each block holds its header, hence the 1 here. The second block
  // likewise starts 100h + 1 paragraphs after the first.
  EXPECT_EQ(a.ax, pc::PROGRAM_PSP + pc::PROGRAM_PARAGRAPHS + 1);
  EXPECT_EQ(b.ax, a.ax + 0x101);
  // Environment, program, the two new blocks and the free rest.
  EXPECT_EQ(chain().size(), 5u);
  EXPECT_EQ(chain()[2].owner, pc::PROGRAM_PSP);
  // Freed, the first block is found again by a smaller request (first fit).
  EXPECT_FALSE(memory_call(0x4900, 0, a.ax).cflag());
  pc::Registers c = memory_call(0x4800, 0x80);
  EXPECT_EQ(c.ax, a.ax);
  // Growing into the free rest behind it works; past the free space not.
  EXPECT_FALSE(memory_call(0x4A00, 0xF0, c.ax).cflag());
  pc::Registers too_big = memory_call(0x4A00, 0x200, c.ax);
  EXPECT_TRUE(too_big.cflag());
  EXPECT_EQ(too_big.ax, pc::DOS_NO_MEMORY);
  // On failure bx gives the largest size possible. The block's F0h paragraphs, one header and the
  // Fh free ones behind it add up to 100h, where the second allocation begins.
  EXPECT_EQ(too_big.bx, 0x100);
  pc::Registers huge = memory_call(0x4800, 0xFFFF);
  EXPECT_EQ(huge.ax, pc::DOS_NO_MEMORY);
  // The largest free block runs from the end of the second allocation to the top of memory, less
  // one paragraph for its header.
  EXPECT_EQ(huge.bx, pc::MEMORY_TOP - (b.ax + 0x200) - 1);
  // Shrinking the program's block leaves a free block after it.
  EXPECT_FALSE(memory_call(0x4A00, 0x40, pc::PROGRAM_PSP).cflag());
  EXPECT_EQ(chain()[1].paragraphs, 0x40);
  EXPECT_EQ(chain()[2].owner, 0);
  EXPECT_EQ(memory_call(0x4900, 0, 0x1234).ax, pc::DOS_BAD_BLOCK);
}

TEST_F(DosMemoryTest, ADamagedChainIsReported) {
  // The header lies one paragraph below the program's segment. With its kind byte spoiled, both
  // the walk and an allocation must fail.
  pc::machine().memory().set_byte(pc::PROGRAM_PSP - 1, pc::MCB_KIND, 'X');
  std::vector<MemoryBlock> blocks;
  EXPECT_FALSE(pc::machine().dos().memory().walk(blocks));
  EXPECT_EQ(memory_call(0x4800, 0x10).ax, pc::DOS_MCB_DESTROYED);
}

TEST_F(DosMemoryTest, FileNamesParsedIntoAnFcb) {
  struct Case {
    const char* text;
    uint8_t flags;
    const char* name;  // drive digit then 11 bytes
    uint8_t result;
    size_t used;
  };
  // Flag 1 skips leading separators. The result is 1 if the name has wildcards, FFh for a drive
  // that is refused and 0 otherwise. A star fills the rest of its field with question marks. Names
  // are cut to 8 and 3 characters, but the whole text is still consumed: 3 + 14 + 1 + 4 = 22 for
  // the long name.
  const Case cases[] = {
      {" foo.c bar", 1, "0FOO     C  ", 0, 6},
      {"c:readme.txt", 1, "3README  TXT", 0, 12},
      {"*.c", 0, "0????????C  ", 1, 3},
      {"a:x", 0, "1X          ", 0xFF, 3},
      {";  long_name_here.text", 1, "0LONG_NAMTEX", 0, 22},
      {"", 0, "0           ", 0, 0},
  };
  pc::Memory& memory = pc::machine().memory();
  for (const Case& c : cases) {
    std::strcpy(reinterpret_cast<char*>(memory.at(0x2000, 0)), c.text);
    pc::FarPtr text{0x2000, 0};
    // The text pointer is advanced past what was parsed, which is what the used column checks.
    const uint8_t result = pc::parse_fcb_name(memory, text, {0x2100, 0}, c.flags);
    std::string name(1, char('0' + *memory.at(0x2100, 0)));
    name.append(reinterpret_cast<const char*>(memory.at(0x2100, 1)), 11);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_EQ(text.off, c.used) << c.text;
  }
}

class XmsTest : public PcTest {
 protected:
  XmsTest() : PcTest(true, pc::Options{false, 64}) {}

  // DS:SI points at the move record for function 0Bh, so ds must match the segment that
  // move_record writes to.
  static pc::Registers xms(uint8_t function, uint16_t dx = 0, uint16_t si = 0) {
    pc::Registers entry = call(0x2F, 0x4310);
    pc::Registers r;
    r.set_ah(function);
    r.dx = dx;
    r.si = si;
    r.ds = 0x3000;
    pc::far_call({entry.es, entry.bx}, r);
    return r;
  }
  // Lays out the 16-byte record: length, source handle, source offset, destination handle and
  // destination offset. The 32-bit values are stored low word first.
  static void move_record(uint32_t length, uint16_t from, uint32_t from_offset, uint16_t to,
                          uint32_t to_offset) {
    pc::Memory& m = pc::machine().memory();
    m.set_word(0x3000, 0, uint16_t(length));
    m.set_word(0x3000, 2, uint16_t(length >> 16));
    m.set_word(0x3000, 4, from);
    m.set_word(0x3000, 6, uint16_t(from_offset));
    m.set_word(0x3000, 8, uint16_t(from_offset >> 16));
    m.set_word(0x3000, 10, to);
    m.set_word(0x3000, 12, uint16_t(to_offset));
    m.set_word(0x3000, 14, uint16_t(to_offset >> 16));
  }
};

TEST_F(XmsTest, FoundThroughInt2fAndMovesBothWays) {
  EXPECT_EQ(call(0x2F, 0x4300).al(), 0x80);
  EXPECT_EQ(xms(0x00).ax, 0x0300);
  EXPECT_EQ(xms(0x08).dx, 64);
  pc::Registers block = xms(0x09, 48);
  ASSERT_EQ(block.ax, 1);
  const uint16_t handle = block.dx;
  EXPECT_EQ(xms(0x08).dx, 16);
  // After 48 of the 64 kilobytes are taken 16 remain, so 17 is one too many.
  EXPECT_EQ(xms(0x09, 17).bl(), pc::XMS_OUT_OF_MEMORY);
  uint8_t* source = pc::far_pointer(0x4000, 0);
  for (int i = 0; i < 40000; ++i) source[i] = uint8_t(i * 7);
  // Handle 0 means conventional memory, and its offset is then a far address with the segment in
  // the high word: 40000000h is 4000:0000, the source buffer.
  move_record(40000, 0, 0x40000000, handle, 1024);
  ASSERT_EQ(xms(0x0B, 0, 0).ax, 1);
  // Cleared so that the pattern can come back only from extended memory.
  std::memset(source, 0, 40000);
  move_record(40000, handle, 1024, 0, 0x40000000);
  ASSERT_EQ(xms(0x0B).ax, 1);
  for (int i = 0; i < 40000; ++i) ASSERT_EQ(source[i], uint8_t(i * 7)) << i;
  // An odd length is refused.
  move_record(3, 0, 0x40000000, handle, 0);
  EXPECT_EQ(xms(0x0B).bl(), pc::XMS_INVALID_LENGTH);
  // Only 512 bytes remain after this offset in the 48 KB block, too few for 1024.
  move_record(1024, 0, 0x40000000, handle, 48 * 1024 - 512);
  EXPECT_EQ(xms(0x0B).bl(), pc::XMS_INVALID_DEST_OFFSET);
  move_record(2, 99, 0, 0, 0x40000000);
  EXPECT_EQ(xms(0x0B).bl(), pc::XMS_INVALID_SOURCE_HANDLE);
  EXPECT_EQ(xms(0x0E, handle).dx, 48);
  EXPECT_EQ(xms(0x0A, handle).ax, 1);
  // The handle ended with the first free, so freeing it again fails, and the full 64 KB is
  // available once more.
  EXPECT_EQ(xms(0x0A, handle).bl(), pc::XMS_INVALID_HANDLE);
  EXPECT_EQ(xms(0x08).dx, 64);
}

class NoXmsTest : public PcTest {
 protected:
  NoXmsTest() : PcTest(true, pc::Options{false, 0}) {}
};

TEST_F(NoXmsTest, WithoutExtendedMemoryThereIsNoDriver) {
  EXPECT_EQ(call(0x2F, 0x4300).al(), 0x00);
}

}  // namespace
