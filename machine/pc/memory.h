#pragma once
// The 1 MiB real-mode address space: far addresses (segment:offset) into one
// byte image, and the fixed places in it the BIOS keeps.
#include <cstdint>
#include <vector>

namespace pc {

struct FarPtr {
  uint16_t seg = 0;
  uint16_t off = 0;
  uint32_t linear() const { return (uint32_t(seg) << 4) + off; }
  friend bool operator==(const FarPtr&, const FarPtr&) = default;
};

inline constexpr uint32_t MEMORY_SIZE = 1u << 20;
inline constexpr uint16_t COLOR_VIDEO_SEG = 0xB800;
inline constexpr uint16_t MONO_VIDEO_SEG = 0xB000;
inline constexpr uint16_t BIOS_DATA_SEG = 0x0040;

// Offsets in the BIOS data area (segment 0040h) that programs read.
inline constexpr uint16_t BDA_EQUIPMENT = 0x10;       // word, as int 11h
inline constexpr uint16_t BDA_SHIFT_FLAGS = 0x17;     // byte
inline constexpr uint16_t BDA_KBD_HEAD = 0x1A;        // word, offset in 0040h
inline constexpr uint16_t BDA_KBD_TAIL = 0x1C;        // word
inline constexpr uint16_t BDA_KBD_BUFFER = 0x1E;      // 16 words
inline constexpr uint16_t BDA_KBD_BUFFER_END = 0x3E;
inline constexpr uint16_t BDA_VIDEO_MODE = 0x49;      // byte
inline constexpr uint16_t BDA_COLUMNS = 0x4A;         // word
inline constexpr uint16_t BDA_PAGE_SIZE = 0x4C;       // word, bytes
inline constexpr uint16_t BDA_CURSOR_POS = 0x50;      // word per page: col, row
inline constexpr uint16_t BDA_CURSOR_SHAPE = 0x60;    // word: end, start
inline constexpr uint16_t BDA_ACTIVE_PAGE = 0x62;     // byte
inline constexpr uint16_t BDA_CRTC_PORT = 0x63;       // word: 3D4h or 3B4h
inline constexpr uint16_t BDA_MODE_CONTROL = 0x65;    // byte, bit 5 = blink
inline constexpr uint16_t BDA_ROWS_MINUS_ONE = 0x84;  // byte
inline constexpr uint16_t BDA_CHAR_HEIGHT = 0x85;     // word, scan lines

class Memory {
 public:
  Memory() : bytes_(MEMORY_SIZE) {}

  // A pointer into the image; addresses past 1 MiB wrap as on the 8086.
  uint8_t* at(FarPtr p) { return &bytes_[p.linear() & (MEMORY_SIZE - 1)]; }
  uint8_t* at(uint16_t seg, uint16_t off) { return at(FarPtr{seg, off}); }

  uint8_t byte(uint16_t seg, uint16_t off) const { return bytes_[wrap(seg, off)]; }
  uint16_t word(uint16_t seg, uint16_t off) const {
    return byte(seg, off) | byte(seg, uint16_t(off + 1)) << 8;
  }
  void set_byte(uint16_t seg, uint16_t off, uint8_t v) { bytes_[wrap(seg, off)] = v; }
  void set_word(uint16_t seg, uint16_t off, uint16_t v) {
    set_byte(seg, off, v & 0xFF);
    set_byte(seg, uint16_t(off + 1), v >> 8);
  }
  FarPtr vector(uint8_t number) const {
    return {word(0, number * 4 + 2), word(0, number * 4)};
  }
  void set_vector(uint8_t number, FarPtr p) {
    set_word(0, number * 4, p.off);
    set_word(0, number * 4 + 2, p.seg);
  }

 private:
  static uint32_t wrap(uint16_t seg, uint16_t off) {
    return FarPtr{seg, off}.linear() & (MEMORY_SIZE - 1);
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace pc
