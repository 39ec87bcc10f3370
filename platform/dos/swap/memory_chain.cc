/*
 * Walks the DOS memory chain to free the program's extra blocks and take them back later.
 * find_arena measures the region and must come first; release_program_blocks then fills the list
 * that reclaim_program_blocks replays in the same order.
 */
#include "platform/dos/swap/memory_chain.h"

#include <cstring>

#include "machine/pc/dos_memory.h"
#include "machine/pc/machine.h"
#include "platform/dos/swap/resident_core.h"

namespace {

// The header takes one paragraph: at 0x1000 with 0x20 paragraphs, the block starts at 0x1001 and
// the next header is at 0x1021.
struct Mcb {
  uint16_t at = 0;
  uint8_t kind = 0;
  uint16_t owner = 0;
  uint16_t paragraphs = 0;
  uint16_t segment() const { return uint16_t(at + 1); }
  uint16_t next() const { return uint16_t(at + 1 + paragraphs); }
};

bool read_mcb(uint16_t at, Mcb& mcb) {
  const uint8_t* p = pc::far_pointer(at, 0);
  mcb = {at, p[pc::MCB_KIND], uint16_t(p[pc::MCB_OWNER] | p[pc::MCB_OWNER + 1] << 8),
         uint16_t(p[pc::MCB_PARAGRAPHS] | p[pc::MCB_PARAGRAPHS + 1] << 8)};
  // The sum is 32 bits wide so that a bad size cannot wrap round and pass the check.
  return (mcb.kind == pc::MCB_MORE || mcb.kind == pc::MCB_LAST) &&
         uint32_t(at) + 1 + mcb.paragraphs <= pc::MEMORY_TOP;
}

pc::Registers dos(uint16_t ax, uint16_t bx = 0, uint16_t es = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.es = es;
  pc::int86(0x21, r);
  return r;
}

}  // namespace

bool find_arena(uint16_t psp, Arena& arena) {
  Mcb mcb;
  if (!read_mcb(uint16_t(psp - 1), mcb) || mcb.paragraphs <= CORE_PARAGRAPHS) return false;
  arena.psp = psp;
  arena.program_paragraphs = mcb.paragraphs;
  arena.start = uint16_t(psp + CORE_PARAGRAPHS);
  arena.end = mcb.next();
  while (mcb.kind == pc::MCB_MORE) {
    if (!read_mcb(mcb.next(), mcb)) return false;
    // The end moves past the last block the program owns, so other owners' blocks may lie inside
    // the arena.
    if (mcb.owner == psp) arena.end = mcb.next();
  }
  if (arena.end < pc::MEMORY_TOP) std::memcpy(arena.header_after, pc::far_pointer(arena.end, 0), 16);
  return true;
}

bool release_program_blocks(const Arena& arena, std::vector<ReleasedBlock>& released,
                            const char*& reason) {
  released.clear();
  int freed = 0;
  Mcb mcb;
  // mcb is a copy read before the block is freed, so the walk does not depend on what DOS does to
  // the header.
  for (uint16_t at = uint16_t(arena.psp + arena.program_paragraphs); at < arena.end; at = mcb.next()) {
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
    if (dos(0x4900, 0, mcb.segment()).cflag()) {
      reason = "Can't release core.";
      return false;
    }
    released.push_back({mcb.segment(), mcb.paragraphs, true});
  }
  return true;
}

bool reclaim_program_blocks(const Arena& arena, const std::vector<ReleasedBlock>& released) {
  bool in_place = !dos(0x4A00, arena.program_paragraphs, arena.psp).cflag();
  std::vector<uint16_t> fillers;
  // Former free blocks are allocated too, as fillers, and freed only after the loop. Otherwise,
  // with a hole of 0x10 paragraphs at 0x3001 and an owned block of 8 at 0x3012, a first-fit DOS
  // would put the owned block at 0x3001.
  for (const ReleasedBlock& block : released) {
    const pc::Registers r = dos(0x4800, block.paragraphs);
    if (r.cflag()) {
      in_place = false;
      continue;
    }
    if (r.ax != block.segment) in_place = false;
    if (!block.owned) fillers.push_back(r.ax);
  }
  for (uint16_t segment : fillers) dos(0x4900, 0, segment);
  return in_place;
}

void restore_header_after(const Arena& arena) {
  if (arena.end < pc::MEMORY_TOP) std::memcpy(pc::far_pointer(arena.end, 0), arena.header_after, 16);
}
