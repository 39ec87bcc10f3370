/*
 * Manages conventional memory as a chain of MCBs kept in the image itself, where the program can
 * read and change them too. The constructor lays out three blocks; allocate(), release() and
 * resize() then edit the chain through read() and write(). Freeing only clears the owner, and
 * neighbours join later when allocate() or a growing resize() passes them. A block's segment is
 * one paragraph above its MCB, and the block marked MCB_LAST must stay the end of the chain.
 */
#include "machine/pc/dos_memory.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

void write_name(Memory& memory, uint16_t mcb, const char* name) {
  uint8_t* at = memory.at(mcb, MCB_NAME);
  std::memset(at, 0, 8);
  std::memcpy(at, name, std::min<size_t>(8, std::strlen(name)));
}

void put_string(Memory& memory, uint16_t seg, uint16_t& off, const char* s) {
  do memory.set_byte(seg, off++, uint8_t(*s));
  while (*s++);
}

}  // namespace

DosMemory::DosMemory(Memory& memory) : memory_(memory) {
  const uint16_t environment = FIRST_MCB + 1;
  write({FIRST_MCB, MCB_MORE, PROGRAM_PSP, PROGRAM_ENVIRONMENT_PARAGRAPHS});
  write({uint16_t(PROGRAM_PSP - 1), MCB_MORE, PROGRAM_PSP, PROGRAM_PARAGRAPHS});
  const uint16_t free_mcb = PROGRAM_PSP + PROGRAM_PARAGRAPHS;
  // The rest up to MEMORY_TOP, less the MCB's own paragraph: A000h - 2612h - 1 = 79EDh.
  write({free_mcb, MCB_LAST, 0, uint16_t(MEMORY_TOP - free_mcb - 1)});
  write_name(memory_, FIRST_MCB, "QW");
  write_name(memory_, PROGRAM_PSP - 1, "QW");
  uint16_t off = 0;
  put_string(memory_, environment, off, "COMSPEC=C:\\COMMAND.COM");
  memory_.set_byte(environment, off++, 0);
  memory_.set_word(environment, off, 1);
  off += 2;
  put_string(memory_, environment, off, "C:\\QW.EXE");
  memory_.set_word(PROGRAM_PSP, 0, 0x20CD);  // INT 20h
  memory_.set_word(PROGRAM_PSP, PSP_MEMORY_TOP, MEMORY_TOP);
  memory_.set_word(PROGRAM_PSP, PSP_PARENT, PROGRAM_PSP);
  memory_.set_word(PROGRAM_PSP, PSP_ENVIRONMENT, environment);
  memory_.set_byte(PROGRAM_PSP, PSP_TAIL + 1, 0x0D);
}

MemoryBlock DosMemory::read(uint16_t mcb) const {
  return {mcb, memory_.byte(mcb, MCB_KIND), memory_.word(mcb, MCB_OWNER),
          memory_.word(mcb, MCB_PARAGRAPHS)};
}

void DosMemory::write(const MemoryBlock& block) {
  memory_.set_byte(block.mcb, MCB_KIND, block.kind);
  memory_.set_word(block.mcb, MCB_OWNER, block.owner);
  memory_.set_word(block.mcb, MCB_PARAGRAPHS, block.paragraphs);
}

bool DosMemory::walk(std::vector<MemoryBlock>& out) const {
  out.clear();
  // 32 bits keep the sum below from wrapping when a damaged size is near FFFFh, so the check
  // against MEMORY_TOP catches it.
  for (uint32_t mcb = FIRST_MCB; mcb < MEMORY_TOP;) {
    const MemoryBlock block = read(uint16_t(mcb));
    if (block.kind != MCB_MORE && block.kind != MCB_LAST) return false;
    if (mcb + 1 + block.paragraphs > MEMORY_TOP) return false;
    out.push_back(block);
    if (block.kind == MCB_LAST) return true;
    mcb += 1 + block.paragraphs;
  }
  return false;
}

bool DosMemory::find(uint16_t mcb, MemoryBlock& block) const {
  std::vector<MemoryBlock> chain;
  walk(chain);
  for (const MemoryBlock& b : chain) {
    if (b.mcb != mcb) continue;
    block = b;
    return true;
  }
  return false;
}

void DosMemory::merge_free_after(MemoryBlock& block) {
  while (block.kind == MCB_MORE) {
    const MemoryBlock next = read(block.end());
    if (next.owner != 0 || (next.kind != MCB_MORE && next.kind != MCB_LAST)) break;
    // The absorbed MCB's paragraph is gained too: 10h and 20h free paragraphs become 31h. Taking
    // over the kind moves the end mark when the last block is absorbed.
    block.paragraphs = uint16_t(block.paragraphs + 1 + next.paragraphs);
    block.kind = next.kind;
  }
  write(block);
}

// The block keeps `paragraphs`; what is left after it becomes a free block.
void DosMemory::split(MemoryBlock& block, uint16_t paragraphs) {
  if (paragraphs < block.paragraphs) {
    // The new MCB costs one paragraph of the remainder, so cutting 31h to 10h leaves 20h, and a
    // remainder of one paragraph becomes a free block of size 0. It inherits the kind, as it may
    // now be the last.
    write({uint16_t(block.mcb + 1 + paragraphs), block.kind, 0,
           uint16_t(block.paragraphs - paragraphs - 1)});
    block.kind = MCB_MORE;
    block.paragraphs = paragraphs;
  }
  write(block);
}

uint16_t DosMemory::allocate(uint16_t paragraphs, uint16_t owner, uint16_t& segment,
                             uint16_t& largest) {
  largest = 0;
  std::vector<MemoryBlock> chain;
  // The chain is checked first because the search below follows the sizes unchecked and gives up
  // only at MCB_LAST.
  if (!walk(chain)) return DOS_MCB_DESTROYED;
  for (uint32_t mcb = FIRST_MCB;;) {
    MemoryBlock block = read(uint16_t(mcb));
    if (block.owner == 0) {
      merge_free_after(block);
      if (block.paragraphs >= paragraphs) {
        block.owner = owner;
        split(block, paragraphs);
        write_name(memory_, block.mcb, "");
        segment = block.segment();
        return 0;
      }
      largest = std::max(largest, block.paragraphs);
    }
    if (block.kind == MCB_LAST) return DOS_NO_MEMORY;
    mcb = block.end();
  }
}

uint16_t DosMemory::release(uint16_t segment) {
  MemoryBlock block;
  if (!find(uint16_t(segment - 1), block)) return DOS_BAD_BLOCK;
  block.owner = 0;
  write(block);
  return 0;
}

uint16_t DosMemory::resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest) {
  MemoryBlock block;
  if (!find(uint16_t(segment - 1), block)) return DOS_BAD_BLOCK;
  if (paragraphs > block.paragraphs) {
    // Growing takes the free blocks right after it, if they are enough.
    MemoryBlock grown = block;
    merge_free_after(grown);
    if (grown.paragraphs < paragraphs) {
      largest = grown.paragraphs;
      // The growth failed, but the merge is already in the image, so the block is cut back to its
      // old size. The free space behind it stays merged.
      split(grown, block.paragraphs);
      return DOS_NO_MEMORY;
    }
    block = grown;
  }
  split(block, paragraphs);
  return 0;
}

void DosMemory::release_owned(uint16_t owner) {
  std::vector<MemoryBlock> chain;
  walk(chain);
  // The snapshot stays valid throughout because clearing an owner moves no block.
  for (MemoryBlock block : chain) {
    if (block.owner != owner) continue;
    block.owner = 0;
    write(block);
  }
}

void DosMemory::set_owner(uint16_t segment, uint16_t owner) {
  // Written without looking the block up, so segment must be the start of an existing block.
  memory_.set_word(uint16_t(segment - 1), MCB_OWNER, owner);
}

}  // namespace pc
