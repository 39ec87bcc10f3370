#pragma once
// qw's platform: the PC driver's Terminal on the emulated PC.
#include "display/terminal.h"
#include "machine/host/console.h"

// The Terminal table of qw with its initial sizes and all sixteen operations.
Terminal pc_terminal();

// Builds a fresh emulated PC on the console (monochrome from the machine's
// settings) and resets the driver to a closed display.
void pc_platform_attach(host::Console& console);

// Queues a mouse event when a button changed since the last one; true when
// it did.
bool poll_mouse();
// Waits for the start of a vertical retrace (CGA snow avoidance).
void wait_for_retrace();
