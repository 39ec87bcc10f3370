#pragma once
// The OS/2 driver's own state and the operations its files share. Output
// goes into the logical video buffer and becomes visible at flush.
//
// Rows and columns given by the core count from the editor's screen area;
// the driver adds the Terminal's origins and lays rows out at the display's
// width, so a screen area moved or narrowed on the display shows where it
// is, and every write is clipped to the display and the buffer.
#include <cstdint>

#include "machine/os2/os2_types.h"

struct Os2Driver {
  os2::VIOMODEINFO saved_mode{};  // the mode in force at open; close restores it
  bool monochrome = false;
  uint8_t normal_attr = 0x07;
  uint8_t reverse_attr = 0x07;
  bool reverse_on = false;
  int out_row = 0;  // output position in the screen area
  int out_col = 0;
  int display_rows = 0;  // size of the mode in force
  int display_cols = 0;
  uint8_t* screen_buffer = nullptr;
  int screen_buffer_length = 0;  // bytes
  int dirty_low = 0;    // cell indices written since the last flush;
  int dirty_high = -1;  // empty when low > high
  int pending_key = -1;   // key code whose flag byte get_char still owes
  int pending_char = -1;  // its character, owed after the flag byte
  os2::KBDINFO saved_keyboard{};  // the status kbd_open found
};

Os2Driver& os2_driver();

// Takes the size of the mode in force (VioGetMode) as the display's and the
// editor's, with the logical video buffer of that mode: columns, then rows,
// then $sres.
void os2_adopt_mode();
// When the display took a new size (the host terminal was resized), the
// editor's screen takes it as after a mode change and everything is redrawn.
void os2_follow_display();

struct Os2ScanLayout {
  int vres;         // scan lines of the display
  int cell_height;  // scan lines per character row
};

// The first standard layout whose cells fill `rows` rows without room for
// one more, or none: what set_resolution tries when the mode's own cell
// height is refused.
const Os2ScanLayout* os2_fallback_layout(int rows);

// The table's operations, for the table and the tests.
void os2_open();
void os2_close();
void os2_kbd_open();
void os2_kbd_close();
int os2_get_char();
void os2_put_char(int c);
void os2_flush();
void os2_move(int row, int col);
void os2_erase_eol();
void os2_erase_eop();
void os2_clear_desk();
void os2_beep();
void os2_set_reverse(bool on);
bool os2_set_resolution(const char* text);
void os2_set_fore(int color);
void os2_set_back(int color);

// The operations outside the table under driver names, so the tests reach
// them without the program-wide names.
void os2_set_output_pos(int row, int col);
bool os2_type_ahead();
