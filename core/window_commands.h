#pragma once
// The window commands, and the commands that change the terminal area the
// current screen uses (the drivers' open calls these to set the real size).
#include <cstdint>

#include "core/status.h"

int redraw_display(int f, int16_t n);
int clear_and_redraw(int f, int16_t n);
int next_window(int f, int16_t n);
int previous_window(int f, int16_t n);
int move_window_up(int f, int16_t n);
int move_window_down(int f, int16_t n);
int scroll_next_up(int f, int16_t n);
int scroll_next_down(int f, int16_t n);
int save_window(int f, int16_t n);
int restore_window(int f, int16_t n);

int delete_other_windows(int f, int16_t n);
int delete_window(int f, int16_t n);
int split_current_window(int f, int16_t n);
int grow_window(int f, int16_t n);
int shrink_window(int f, int16_t n);
int resize_window(int f, int16_t n);

int change_screen_size(int f, int16_t n);
int change_screen_width(int f, int16_t n);
int change_screen_column(int f, int16_t n);
int change_screen_row(int f, int16_t n);
