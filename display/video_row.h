#pragma once
// One row of the virtual screen (or of the copy of the physical screen).
#include <cstdint>

inline constexpr uint16_t VF_CHANGED = 1;   // the row must be written
inline constexpr uint16_t VF_EXTENDED = 2;  // the cursor line shown scrolled sideways
inline constexpr uint16_t VF_REVERSED = 4;  // shown in reverse video now (comparing writer)
inline constexpr uint16_t VF_REVREQ = 8;    // to be shown in reverse video (mode lines)

struct VideoRow {
  uint16_t flags = 0;    // VF_ bits
  int16_t fore = 0;      // ColorIndex the row is shown in now
  int16_t back = 0;
  int16_t req_fore = 7;  // ColorIndex the last rendering asked for
  int16_t req_back = 0;
  uint8_t* text = nullptr;  // max_cols + 1 bytes; columns 0 .. cols - 1 used
};
