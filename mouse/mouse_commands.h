#pragma once
// The mouse commands: what the mouse keys do by default (left press and
// release, right press and release, and the screen resize event). Each
// reads the pointer from $xpos/$ypos, which the key reader fills, and leaves
// them relative to the current screen's corner.
#include <cstdint>

#include "command/key_code.h"

int mouse_move_down(int f, int16_t n);
int mouse_move_up(int f, int16_t n);
int mouse_region_down(int f, int16_t n);
int mouse_region_up(int f, int16_t n);
int mouse_resize_screen(int f, int16_t n);

// What a mouse key without a binding does: the wheel scrolls the window
// under the pointer by three lines; any other event has no meaning there
// and is ignored (FALSE, without a beep).
int mouse_unbound_key(KeyCode key);
// Hands mouse_unbound_key to the command loop; start-up calls it.
void mouse_attach();
