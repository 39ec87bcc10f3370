#pragma once
// DOSCALLS of the screen and keyboard driver: the bell and signal actions.
#include "machine/os2/os2_types.h"

namespace os2 {

USHORT DosBeep(USHORT frequency, USHORT duration);
USHORT DosSetSigHandler(PFNSIGHANDLER handler, PFNSIGHANDLER* previous,
                        PUSHORT previous_action, USHORT action, USHORT signal);

}  // namespace os2
