#pragma once
// DOSCALLS of the screen and keyboard driver: the bell and signal actions;
// and writing to the standard output and error.
#include "machine/os2/os2_types.h"

namespace os2 {

USHORT DosBeep(USHORT frequency, USHORT duration);
USHORT DosSetSigHandler(PFNSIGHANDLER handler, PFNSIGHANDLER* previous,
                        PUSHORT previous_action, USHORT action, USHORT signal);
// Handles 1 and 2 only: the text goes onto the session's screen at the
// cursor, and shows below a child's output while that is in sight (see
// host::Console::write_text).
USHORT DosWrite(HFILE file, const void* bytes, USHORT length, PUSHORT written);

}  // namespace os2
