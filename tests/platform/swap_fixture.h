#pragma once
// The swap library on a fresh emulated PC: a scratch directory with "bin"
// on PATH for fake programs, and the program's arena filled with a pattern
// so that a spawn can be checked to bring it back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "machine/host/headless_console.h"
#include "machine/pc/dos_memory.h"
#include "machine/pc/dos_services.h"
#include "machine/pc/machine.h"
#include "platform/dos/swap/memory_chain.h"
#include "platform/dos/swap/resident_core.h"
#include "platform/dos/swap/spawn.h"
#include "tests/support/scratch_directory.h"

class SwapTest : public testing::Test {
 protected:
  explicit SwapTest(uint32_t xms_kilobytes = 16384) : console(25, 80) {
    pc::attach(console, pc::Options{false, xms_kilobytes});
    std::filesystem::create_directory("bin");
    saved_path_ = getenv("PATH");
    setenv("PATH", (scratch.path() + "/bin:" + saved_path_).c_str(), 1);
    unsetenv("SWAPPING");
  }
  ~SwapTest() override {
    setenv("PATH", saved_path_.c_str(), 1);
    unsetenv("SWAPPING");
    pc::detach();
  }

  // A fake program in bin.
  static void program(const std::string& name, const std::string& script) {
    ScratchDirectory::put("bin/" + name, "#!/bin/sh\n" + script, true);
  }
  static int spawn(const char* name, std::vector<const char*> args) {
    args.push_back(nullptr);
    return spawn_swapped(name, args.data());
  }

  // The arena as find_arena sees it now.
  static Arena arena() {
    Arena a;
    EXPECT_TRUE(find_arena(pc::PROGRAM_PSP, a));
    return a;
  }
  // Fills the memory from the end of the resident core to the top with
  // a pattern and returns a copy of it.
  static std::vector<uint8_t> fill_memory() {
    const uint16_t start = pc::PROGRAM_PSP + CORE_PARAGRAPHS;
    uint8_t* p = pc::far_pointer(start, 0);
    std::vector<uint8_t> copy;
    for (uint32_t i = 0; i < uint32_t(pc::MEMORY_TOP - start) * 16; ++i) copy.push_back(p[i]);
    // Only the blocks' contents: the MCBs keep their bytes.
    std::vector<pc::MemoryBlock> blocks;
    pc::machine().dos().memory().walk(blocks);
    for (const pc::MemoryBlock& b : blocks) {
      for (uint32_t i = 0; i < uint32_t(b.paragraphs) * 16; ++i) {
        const uint32_t linear = uint32_t(b.segment()) * 16 + i;
        if (linear < uint32_t(start) * 16) continue;
        copy[linear - uint32_t(start) * 16] = p[linear - uint32_t(start) * 16] = uint8_t(linear * 31 + 7);
      }
    }
    return copy;
  }
  static std::vector<uint8_t> memory_now() {
    const uint16_t start = pc::PROGRAM_PSP + CORE_PARAGRAPHS;
    const uint8_t* p = pc::far_pointer(start, 0);
    return std::vector<uint8_t>(p, p + uint32_t(pc::MEMORY_TOP - start) * 16);
  }
  // The MCBs in address order as (segment, owner, paragraphs).
  static std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> chain() {
    std::vector<pc::MemoryBlock> blocks;
    EXPECT_TRUE(pc::machine().dos().memory().walk(blocks));
    std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> out;
    for (const pc::MemoryBlock& b : blocks) out.emplace_back(b.segment(), b.owner, b.paragraphs);
    return out;
  }
  static uint16_t allocate(uint16_t paragraphs) {
    pc::Registers r;
    r.ax = 0x4800;
    r.bx = paragraphs;
    pc::int86(0x21, r);
    EXPECT_FALSE(r.cflag());
    return r.ax;
  }

  ScratchDirectory scratch;
  host::HeadlessConsole console;
  std::string saved_path_;
};
