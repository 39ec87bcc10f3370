#pragma once
// The Terminal: the one record through which the core reaches the screen and
// the keyboard. Each program installs exactly one driver that fills it.
#include <cstdint>

// Colour number 0..15 in the order of the colour names BLACK .. WHITE.
using ColorIndex = int;

struct Terminal {
  int16_t max_row;     // largest index the bottom row may have
  int16_t last_row;    // index of the bottom row, the message line
  int16_t max_cols;    // largest number of columns
  int16_t cols;        // current number of columns
  int16_t row_origin;  // display row where the editor's area starts
  int16_t col_origin;  // display column where the editor's area starts
  int16_t ext_margin;  // columns kept left of the cursor on an extended line
  int16_t ext_scroll;  // columns an extended line's view jumps by
  int16_t fence_pause; // display passes of the pause after a fence match

  void (*open)();
  void (*close)();
  void (*kbd_open)();
  void (*kbd_close)();
  int (*get_char)();
  void (*put_char)(int c);
  void (*flush)();
  void (*move)(int row, int col);
  void (*erase_eol)();
  void (*erase_eop)();
  void (*clear_desk)();
  void (*beep)();
  void (*set_reverse)(bool on);
  bool (*set_resolution)(const char* text);
  void (*set_fore)(ColorIndex color);
  void (*set_back)(ColorIndex color);
};

// The four driver operations outside the table. Each program's driver
// defines the ones that exist on its platform: write_row in the PC driver,
// set_output_pos in the OS/2 driver, set_palette and type_ahead in both.
void write_row(int row, const uint8_t* text, ColorIndex fore, ColorIndex back);
void set_output_pos(int row, int col);
void set_palette(const char* text);
bool type_ahead();
