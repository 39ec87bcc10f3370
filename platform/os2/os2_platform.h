#pragma once
// qw-os2's platform: the OS/2 driver's Terminal on the emulated OS/2.
#include "display/terminal.h"
#include "machine/host/console.h"

// The Terminal table of qw-os2 with its initial sizes and all sixteen
// operations.
Terminal os2_terminal();

// Starts a fresh emulated OS/2 session on the console (the display takes
// the console's size) and resets the driver to a closed display.
void os2_platform_attach(host::Console& console);
