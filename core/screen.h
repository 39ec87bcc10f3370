#pragma once
// Screens: named window layouts, each with its own terminal area.
#include <cstdint>

#include "core/status.h"

struct Buffer;
struct Window;

struct Screen {
  Screen* next;            // next screen in the list
  Window* first_window;    // top window (window_list for the current screen)
  Window* current_window;  // window that was current when the screen was left
  char* name;              // heap copy, compared exactly
  int16_t row_origin;      // saved Terminal geometry
  int16_t col_origin;
  int16_t last_row;
  int16_t cols;
};

Screen* screen_create(const char* name, Buffer* bp);
Screen* screen_lookup(const char* name);
int screen_select(Screen* sp, bool announce);
void screen_free(Screen* sp);
void redraw_screens(Screen* sp);
