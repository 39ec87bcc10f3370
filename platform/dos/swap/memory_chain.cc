#include "platform/dos/swap/memory_chain.h"

#include <cstring>

#include "machine/pc/dos_memory.h"
#include "machine/pc/machine.h"
#include "platform/dos/swap/dos_call.h"
#include "platform/dos/swap/resident_core.h"

namespace {

// The MCB at paragraph `at`, false when it is no MCB or runs past the top
// of memory.
bool read_mcb(uint16_t at, pc::MemoryBlock& mcb) {
  const uint8_t* p = pc::far_pointer(at, 0);
  mcb = {at, p[pc::MCB_KIND], uint16_t(p[pc::MCB_OWNER] | p[pc::MCB_OWNER + 1] << 8),
         uint16_t(p[pc::MCB_PARAGRAPHS] | p[pc::MCB_PARAGRAPHS + 1] << 8)};
  return (mcb.kind == pc::MCB_MORE || mcb.kind == pc::MCB_LAST) &&
         uint32_t(at) + 1 + mcb.paragraphs <= pc::MEMORY_TOP;
}

}  // namespace

bool find_arena(uint16_t psp, Arena& arena) {
  pc::MemoryBlock mcb;
  if (!read_mcb(uint16_t(psp - 1), mcb) || mcb.paragraphs <= CORE_PARAGRAPHS) return false;
  arena.psp = psp;
  arena.program_paragraphs = mcb.paragraphs;
  arena.start = uint16_t(psp + CORE_PARAGRAPHS);
  arena.end = mcb.end();
  while (mcb.kind == pc::MCB_MORE) {
    if (!read_mcb(mcb.end(), mcb)) return false;
    if (mcb.owner == psp) arena.end = mcb.end();
  }
  if (arena.end < pc::MEMORY_TOP) std::memcpy(arena.header_after, pc::far_pointer(arena.end, 0), 16);
  return true;
}

bool release_program_blocks(const Arena& arena, std::vector<ReleasedBlock>& released,
                            const char*& reason) {
  released.clear();
  int freed = 0;
  pc::MemoryBlock mcb;
  for (uint16_t at = uint16_t(arena.psp + arena.program_paragraphs); at < arena.end; at = mcb.end()) {
    if (!read_mcb(at, mcb)) {
      reason = "Can't release core.";
      return false;
    }
    if (mcb.owner == 0) {
      released.push_back({mcb.segment(), mcb.paragraphs, false});
      continue;
    }
    if (mcb.owner != arena.psp) continue;
    if (++freed > MAX_RELEASED_BLOCKS) {
      reason = "Too many MCBs.";
      return false;
    }
    if (dos_call(0x4900, 0, mcb.segment()).cflag()) {
      reason = "Can't release core.";
      return false;
    }
    released.push_back({mcb.segment(), mcb.paragraphs, true});
  }
  return true;
}

bool reclaim_program_blocks(const Arena& arena, const std::vector<ReleasedBlock>& released) {
  bool in_place = !dos_call(0x4A00, arena.program_paragraphs, arena.psp).cflag();
  std::vector<uint16_t> fillers;
  for (const ReleasedBlock& block : released) {
    const pc::Registers r = dos_call(0x4800, block.paragraphs);
    if (r.cflag()) {
      in_place = false;
      continue;
    }
    if (r.ax != block.segment) in_place = false;
    if (!block.owned) fillers.push_back(r.ax);
  }
  for (uint16_t segment : fillers) dos_call(0x4900, 0, segment);
  return in_place;
}

void restore_header_after(const Arena& arena) {
  if (arena.end < pc::MEMORY_TOP) std::memcpy(pc::far_pointer(arena.end, 0), arena.header_after, 16);
}
