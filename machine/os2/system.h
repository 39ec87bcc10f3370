#pragma once
// The emulated OS/2 session: binds the services to a console. attach()
// starts a fresh session (display size from the console, empty key queue,
// default keyboard status and signal actions), so each test starts clean.
// The system's environment holds COMSPEC=C:\OS2\CMD.EXE unless the user's
// sets it.
#include "machine/host/console.h"
#include "machine/os2/os2_types.h"

namespace os2 {

void attach(host::Console& console);
void detach();

// The action DosSetSigHandler last set for a signal (SIGA_KILL at start).
USHORT signal_action(USHORT signal);
// The cells VioShowBuf has made visible, row-major.
const host::Cell* shown_cells();

}  // namespace os2
