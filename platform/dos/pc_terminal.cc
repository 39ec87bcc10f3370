/*
 * Owns the single PcDriver record and fills the Terminal table through which the driver is called.
 * pc_platform_attach connects the emulated machine and starts a fresh record; pc_open then selects
 * a mode and pc_close goes back to the startup one.
 */
#include <memory>

#include "core/editor.h"
#include "display/virtual_screen.h"
#include "machine/pc/machine.h"
#include "platform/dos/pc_driver.h"
#include "platform/dos/pc_platform.h"

namespace {

std::unique_ptr<PcDriver> driver = std::make_unique<PcDriver>();

}  // namespace

PcDriver& pc_driver() { return *driver; }

void pc_platform_attach(host::Console& console) {
  pc::attach(console, pc::options_from_environment());
  // References taken from pc_driver() earlier dangle after this.
  driver = std::make_unique<PcDriver>();
}

void pc_open() {
  PcDriver& d = pc_driver();
  pc_set_mode(PC_DETECT);
  ed->term_has_reverse = true;
  d.reverse_on = false;
  ed->term_row = ed->term_col = 999;
  // Comes after the mode set because the pointer's range is computed from ed->term.cols: 80
  // columns give (80 - 1) * 8 = 632.
  pc_mouse_open();
}

void pc_close() {
  PcDriver& d = pc_driver();
  pc_set_fore(7);
  pc_set_back(0);
  if (d.startup_display_type != d.display_type) {
    pc_set_mode(d.startup_display_type);
    move_cursor(ed->term.last_row, 0);
    pc_flush();
  }
  // With -1 here, pc_set_mode cannot return early on the next open, even for the same mode.
  d.display_type = -1;
}

void pc_beep() {
  pc::Registers r;
  r.ax = 0x0600;
  r.dx = 7;
  pc::int86(0x21, r);
}

Terminal pc_terminal() {
  Terminal t{};
  t.max_row = 79;
  t.last_row = 79;
  t.max_cols = PC_ROW_CELLS;
  t.cols = PC_ROW_CELLS;
  t.row_origin = 0;
  t.col_origin = 0;
  t.ext_margin = 8;
  t.ext_scroll = 64;
  t.fence_pause = 200;
  t.open = pc_open;
  t.close = pc_close;
  t.kbd_open = pc_kbd_open;
  t.kbd_close = pc_kbd_close;
  t.get_char = pc_get_char;
  t.put_char = pc_put_char;
  t.flush = pc_flush;
  t.move = pc_move;
  t.erase_eol = pc_erase_eol;
  t.erase_eop = pc_erase_eop;
  t.clear_desk = pc_clear_desk;
  t.beep = pc_beep;
  t.set_reverse = pc_set_reverse;
  t.set_resolution = pc_set_resolution;
  t.set_fore = pc_set_fore;
  t.set_back = pc_set_back;
  return t;
}
