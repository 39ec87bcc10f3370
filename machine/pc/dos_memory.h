#pragma once
// DOS memory management in the image: conventional memory is a chain of
// memory control blocks (MCBs), each a paragraph in front of the block it
// describes, the last marked 'Z'. The program starts as DOS leaves a
// program it has loaded: an environment block and the program's own block
// (its PSP first), both owned by the program, and the rest free.
#include <cstdint>
#include <vector>

#include "machine/pc/memory.h"

namespace pc {

inline constexpr uint16_t FIRST_MCB = 0x0600;
inline constexpr uint16_t MEMORY_TOP = 0xA000;  // the paragraph after 640 KiB
inline constexpr uint16_t PROGRAM_ENVIRONMENT_PARAGRAPHS = 0x0010;
inline constexpr uint16_t PROGRAM_PARAGRAPHS = 0x2000;  // 128 KiB
inline constexpr uint16_t PROGRAM_PSP = FIRST_MCB + 1 + PROGRAM_ENVIRONMENT_PARAGRAPHS + 1;

// An MCB: kind byte, owner (a PSP segment; 0 when free), paragraphs, name.
inline constexpr uint16_t MCB_KIND = 0;
inline constexpr uint16_t MCB_OWNER = 1;
inline constexpr uint16_t MCB_PARAGRAPHS = 3;
inline constexpr uint16_t MCB_NAME = 8;
inline constexpr uint8_t MCB_MORE = 'M';
inline constexpr uint8_t MCB_LAST = 'Z';

// The PSP fields DOS fills for a program.
inline constexpr uint16_t PSP_MEMORY_TOP = 0x02;
inline constexpr uint16_t PSP_TERMINATE_VECTOR = 0x0A;
inline constexpr uint16_t PSP_BREAK_VECTOR = 0x0E;
inline constexpr uint16_t PSP_ERROR_VECTOR = 0x12;
inline constexpr uint16_t PSP_PARENT = 0x16;
inline constexpr uint16_t PSP_ENVIRONMENT = 0x2C;
inline constexpr uint16_t PSP_FCB1 = 0x5C;
inline constexpr uint16_t PSP_FCB2 = 0x6C;
inline constexpr uint16_t PSP_TAIL = 0x80;

// DOS error codes.
inline constexpr uint16_t DOS_INVALID_FUNCTION = 1;
inline constexpr uint16_t DOS_FILE_NOT_FOUND = 2;
inline constexpr uint16_t DOS_ACCESS_DENIED = 5;
inline constexpr uint16_t DOS_INVALID_HANDLE = 6;
inline constexpr uint16_t DOS_MCB_DESTROYED = 7;
inline constexpr uint16_t DOS_NO_MEMORY = 8;
inline constexpr uint16_t DOS_BAD_BLOCK = 9;
inline constexpr uint16_t DOS_BAD_ENVIRONMENT = 10;
inline constexpr uint16_t DOS_BAD_FORMAT = 11;

struct MemoryBlock {
  uint16_t mcb = 0;
  uint8_t kind = 0;
  uint16_t owner = 0;
  uint16_t paragraphs = 0;
  uint16_t segment() const { return uint16_t(mcb + 1); }
  uint16_t end() const { return uint16_t(mcb + 1 + paragraphs); }  // the next MCB
};

class DosMemory {
 public:
  explicit DosMemory(Memory& memory);

  // int 21h 48h, 49h and 4Ah: 0 or a DOS error code. A failed allocation
  // or growth gives the largest size that would have worked. Allocation is
  // first fit; free neighbours merge when a search passes them, as in DOS.
  uint16_t allocate(uint16_t paragraphs, uint16_t owner, uint16_t& segment, uint16_t& largest);
  uint16_t release(uint16_t segment);
  uint16_t resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest);
  // Frees every block the PSP owns (as DOS does when a program ends).
  void release_owned(uint16_t owner);
  void set_owner(uint16_t segment, uint16_t owner);

  // The chain in address order; false (with what was read) when an MCB is
  // damaged or the chain runs past the top of memory.
  bool walk(std::vector<MemoryBlock>& out) const;

 private:
  MemoryBlock read(uint16_t mcb) const;
  void write(const MemoryBlock& block);
  bool find(uint16_t mcb, MemoryBlock& block) const;
  void merge_free_after(MemoryBlock& block);
  void split(MemoryBlock& block, uint16_t paragraphs);

  Memory& memory_;
};

}  // namespace pc
