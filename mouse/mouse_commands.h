#pragma once
// The mouse commands: what the mouse keys do by default (left press and
// release, right press and release, and the screen resize event). Each
// reads the pointer from $xpos/$ypos, which the key reader fills, and leaves
// them relative to the current screen's corner.
#include <cstdint>

int mouse_move_down(int f, int16_t n);
int mouse_move_up(int f, int16_t n);
int mouse_region_down(int f, int16_t n);
int mouse_region_up(int f, int16_t n);
int mouse_resize_screen(int f, int16_t n);
