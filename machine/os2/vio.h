#pragma once
// VIOCALLS: the display as one logical video buffer of 2-byte cells that
// becomes visible where VioShowBuf says. The display is the console's size,
// capped at 140 columns and 128 rows, taken at attach time and again when
// the console is resized (the mode then becomes the display's size, with a
// blank buffer); VioSetMode takes any text mode of that width whose rows
// fit it.
#include "machine/os2/os2_types.h"

namespace os2 {

inline constexpr int MAX_VIO_ROWS = 128;
inline constexpr int MAX_VIO_COLS = 140;

USHORT VioGetMode(VIOMODEINFO* mode, HVIO hvio);
USHORT VioSetMode(VIOMODEINFO* mode, HVIO hvio);
// The buffer is a host pointer here (OS/2 hands out a selector:offset); it
// stays at the same address for the whole run, whatever mode is set.
USHORT VioGetBuf(PBYTE* buffer, PUSHORT length, HVIO hvio);
USHORT VioShowBuf(USHORT offset, USHORT length, HVIO hvio);
USHORT VioSetCurPos(USHORT row, USHORT col, HVIO hvio);
USHORT VioGetCurPos(PUSHORT row, PUSHORT col, HVIO hvio);
// Request type 2 (VIOINTENSITY) only.
USHORT VioSetState(void* state, HVIO hvio);

}  // namespace os2
