#pragma once
// An XMS 3.0 driver: extended memory in blocks the program allocates by
// handle and moves to and from conventional memory. It is found through
// int 2Fh (AX=4300h says it is there, AX=4310h gives its entry point) and
// called with a far call to that entry, AH holding the function. Its size
// is the machine's setting (none: no driver).
#include <cstdint>
#include <map>
#include <vector>

#include "machine/pc/memory.h"
#include "machine/pc/registers.h"

namespace pc {

inline constexpr FarPtr XMS_ENTRY{0xC900, 0x0000};

// Error codes in BL when AX=0.
inline constexpr uint8_t XMS_NOT_IMPLEMENTED = 0x80;
inline constexpr uint8_t XMS_OUT_OF_MEMORY = 0xA0;
inline constexpr uint8_t XMS_OUT_OF_HANDLES = 0xA1;
inline constexpr uint8_t XMS_INVALID_HANDLE = 0xA2;
inline constexpr uint8_t XMS_INVALID_SOURCE_HANDLE = 0xA3;
inline constexpr uint8_t XMS_INVALID_SOURCE_OFFSET = 0xA4;
inline constexpr uint8_t XMS_INVALID_DEST_HANDLE = 0xA5;
inline constexpr uint8_t XMS_INVALID_DEST_OFFSET = 0xA6;
inline constexpr uint8_t XMS_INVALID_LENGTH = 0xA7;

class XmsDriver {
 public:
  XmsDriver(Memory& memory, uint32_t kilobytes) : memory_(memory), kilobytes_(kilobytes) {}

  bool installed() const { return kilobytes_ > 0; }
  // int 2Fh with AH=43h.
  void int2f(Registers& r) const;
  // A far call to XMS_ENTRY: 00h version, 08h free memory, 09h allocate,
  // 0Ah free, 0Bh move, 0Eh handle information.
  void call(Registers& r);

 private:
  void allocate(Registers& r);
  void move(Registers& r);
  uint32_t free_kilobytes() const;
  // The bytes at (handle, offset) for length bytes, or none.
  uint8_t* place(uint16_t handle, uint32_t offset, uint32_t length);

  Memory& memory_;
  uint32_t kilobytes_;
  std::map<uint16_t, std::vector<uint8_t>> blocks_;
  uint16_t next_handle_ = 1;
};

}  // namespace pc
