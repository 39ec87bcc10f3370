#pragma once
// KBDCALLS: keys as (character, scan code) pairs from the console; the
// status record keeps the echo and input-mode bits a program sets.
// KbdCharIn returns ERROR_INTERRUPT, with no key, once after the display
// took a new size (the console was resized), so that the program can
// adopt it and redraw before it reads on.
#include "machine/os2/os2_types.h"

namespace os2 {

USHORT KbdCharIn(KBDKEYINFO* key, USHORT wait, HKBD hkbd);
USHORT KbdPeek(KBDKEYINFO* key, HKBD hkbd);
USHORT KbdGetStatus(KBDINFO* info, HKBD hkbd);
USHORT KbdSetStatus(KBDINFO* info, HKBD hkbd);

}  // namespace os2
