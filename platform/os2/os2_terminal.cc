/*
 * Builds the Terminal table through which the core reaches the driver, and opens and closes the
 * display. A single Os2Driver holds the state the operations share. os2_platform_attach replaces
 * it, so a reference from os2_driver() must not be kept across an attach.
 */
#include <memory>

#include "core/editor.h"
#include "machine/os2/doscalls.h"
#include "machine/os2/system.h"
#include "machine/os2/vio.h"
#include "platform/os2/os2_driver.h"
#include "platform/os2/os2_platform.h"

namespace {

std::unique_ptr<Os2Driver> driver = std::make_unique<Os2Driver>();

// No handler is installed; the action alone makes the process ignore the signal.
void ignore_signal(os2::USHORT signal) {
  os2::PFNSIGHANDLER previous = nullptr;
  os2::USHORT previous_action = 0;
  os2::DosSetSigHandler(nullptr, &previous, &previous_action, os2::SIGA_IGNORE, signal);
}

}  // namespace

Os2Driver& os2_driver() { return *driver; }

void os2_platform_attach(host::Console& console) {
  os2::attach(console);
  driver = std::make_unique<Os2Driver>();
}

void os2_open() {
  Os2Driver& d = os2_driver();
  // Saved before anything changes the mode: os2_close restores it, and os2_set_resolution derives
  // its cell height from it.
  os2::VioGetMode(&d.saved_mode, 0);
  d.monochrome = d.saved_mode.color == 1;
  os2_adopt_mode();
  os2::VIOINTENSITY intensity;
  intensity.fs = 1;  // bit 7 of an attribute brightens the background
  os2::VioSetState(&intensity, 0);
  d.dirty_low = 0;
  d.dirty_high = -1;
  ignore_signal(os2::SIG_CTRLBREAK);
  ignore_signal(os2::SIG_CTRLC);
  ed->term_has_reverse = true;
  d.reverse_on = false;
}

void os2_close() {
  Os2Driver& d = os2_driver();
  os2::VioSetMode(&d.saved_mode, 0);
  // Positions count from 0, so a 25 by 80 mode leaves the cursor at 24, 79, its last cell.
  os2::VioSetCurPos(uint16_t(d.saved_mode.row - 1), uint16_t(d.saved_mode.col - 1), 0);
}

void os2_beep() { os2::DosBeep(1200, 175); }

Terminal os2_terminal() {
  Terminal t{};
  // Starting sizes only: os2_open passes the real display's rows and columns to the core through
  // os2_adopt_mode.
  t.max_row = 127;
  t.last_row = 127;
  t.max_cols = 140;
  t.cols = 140;
  t.row_origin = 0;
  t.col_origin = 0;
  t.ext_margin = 8;
  t.ext_scroll = 64;
  t.fence_pause = 100;
  t.open = os2_open;
  t.close = os2_close;
  t.kbd_open = os2_kbd_open;
  t.kbd_close = os2_kbd_close;
  t.get_char = os2_get_char;
  t.put_char = os2_put_char;
  t.flush = os2_flush;
  t.move = os2_move;
  t.erase_eol = os2_erase_eol;
  t.erase_eop = os2_erase_eop;
  t.clear_desk = os2_clear_desk;
  t.beep = os2_beep;
  t.set_reverse = os2_set_reverse;
  t.set_resolution = os2_set_resolution;
  t.set_fore = os2_set_fore;
  t.set_back = os2_set_back;
  return t;
}
