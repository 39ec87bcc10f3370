#pragma once
// The six PC text modes the driver knows; the index is the display type.
#include <array>
#include <cstdint>
#include <string_view>

struct PcTextMode {
  char name[8];           // the $sres text of the mode
  uint16_t video_segment; // video memory starts at segment:0000
  int16_t rows;
  int16_t cols;
};

inline constexpr int PC_CGA = 0;
inline constexpr int PC_MONO = 1;
inline constexpr int PC_EGA = 2;
inline constexpr int PC_VGA = 3;
inline constexpr int PC_VGA12 = 4;
inline constexpr int PC_CGA40 = 5;
inline constexpr int PC_DETECT = 9;  // set_mode: find the adapter's own mode

inline constexpr std::array<PcTextMode, 6> pc_text_modes{{
    {"CGA", 0xB800, 25, 80},
    {"MONO", 0xB000, 25, 80},
    {"EGA", 0xB800, 43, 80},
    {"VGA", 0xB800, 50, 80},
    {"VGA12", 0xB800, 12, 80},
    {"CGA40", 0xB800, 25, 40},
}};

// The most rows any mode has: the size of the driver's row address table.
inline constexpr int PC_MAX_MODE_ROWS = 80;

constexpr bool text_modes_fit() {
  for (const PcTextMode& m : pc_text_modes)
    if (m.rows > PC_MAX_MODE_ROWS || std::string_view(m.name).size() > 5) return false;
  return true;
}
static_assert(text_modes_fit());
