#pragma once
// The PC driver's own state and the operations its files share. The state
// is one record, made fresh by pc_platform_attach, so each test starts from
// a closed display.
#include <cstdint>

#include "machine/pc/memory.h"
#include "platform/dos/pc_input_queue.h"
#include "platform/dos/pc_text_modes.h"

inline constexpr int PC_ROW_CELLS = 140;  // max_cols of qw's Terminal

struct PcDriver {
  int display_type = -1;  // index into pc_text_modes; -1 while closed
  int startup_display_type = PC_CGA;  // restored by close
  bool has_ega = false;
  bool has_vga = false;
  bool reverse_on = false;
  int fore_attr = -1;  // PC colours chosen by set_fore/set_back; -1 none yet
  int back_attr = -1;
  int mode_rows = 0;
  int mode_cols = 0;
  // The editor's full size: the mode, cut to a smaller host terminal.
  int fit_rows = 0;
  int fit_cols = 0;
  pc::FarPtr row_address[PC_MAX_MODE_ROWS] = {};  // start of each display row
  uint8_t row_cells[2 * PC_ROW_CELLS] = {};       // character, attribute pairs
  uint8_t saved_break_state = 0;
  bool mouse_present = false;
  int mouse_buttons = 0;
  bool mouse_wheel = false;  // the driver reports a wheel (its AX=11h extension)
  uint8_t last_buttons = 0;  // buttons at the last reported mouse event
  PcInputQueue input;
};

PcDriver& pc_driver();

// Switches to text mode `type` (PC_CGA .. PC_CGA40, or PC_DETECT for the
// adapter's own); FALSE for a mode the adapter lacks.
int pc_set_mode(int type);

// Whether the host terminal's size no longer gives the editor's full size.
bool pc_host_display_changed();
// When it changed, sizes the editor's screen to the terminal (within the
// mode) and redraws everything.
void pc_follow_host_display();
// Shows the part of the display the editor's screen uses: its full size,
// or more where the user made the screen bigger than the terminal.
void pc_show_used_area();

bool pc_is_mono();
// The attribute byte of foreground on background (ColorIndex), swapped
// while reverse is on.
uint8_t pc_attribute(int fore, int back);

// Mouse set-up at open: looks for the driver and resets it.
void pc_mouse_open();

// The table's operations, for the table and the tests.
void pc_open();
void pc_close();
void pc_kbd_open();
void pc_kbd_close();
int pc_get_char();
void pc_put_char(int c);
void pc_flush();
void pc_move(int row, int col);
void pc_erase_eol();
void pc_erase_eop();
void pc_clear_desk();
void pc_beep();
void pc_set_reverse(bool on);
bool pc_set_resolution(const char* text);
void pc_set_fore(int color);
void pc_set_back(int color);

// The operations outside the table, named here so the tests can reach them
// without the program-wide names (which each program defines once).
void pc_write_row(int row, const uint8_t* text, int fore, int back);
bool pc_type_ahead();
