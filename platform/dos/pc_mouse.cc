#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "mouse/mouse_keys.h"
#include "machine/pc/machine.h"
#include "platform/dos/pc_driver.h"
#include "platform/dos/pc_platform.h"

namespace {

constexpr uint8_t MOUSE = 0x33;
constexpr uint8_t IRET = 0xCF;
constexpr uint8_t MOUSE_FLAG_BYTE = 0x10;  // KF_MOUSE >> 8

pc::Registers mouse(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  pc::int86(MOUSE, r);
  return r;
}

// A null vector or one pointing at an IRET means no mouse driver: calling
// int 33h then would do nothing useful (or, on a real PC, crash).
bool mouse_driver_installed() {
  pc::Registers r;
  r.ax = 0x3533;
  pc::int86(0x21, r);
  pc::FarPtr vector{r.es, r.bx};
  return !(vector == pc::FarPtr{}) && *pc::far_pointer(vector) != IRET;
}

// The event character for the BIOS shift state: upper case with either
// Shift key, control letters with Ctrl.
uint8_t with_shift(uint8_t plain, uint8_t shift) {
  return mouse_key_character(plain, shift & 0x03, shift & 0x04);
}

uint8_t button_character(uint8_t button, bool released, uint8_t shift) {
  uint8_t plain = button == 0x02 ? MOUSE_RIGHT_PRESS
                  : button == 0x04 ? MOUSE_MIDDLE_PRESS
                                   : MOUSE_LEFT_PRESS;
  return with_shift(uint8_t(plain + (released ? 1 : 0)), shift);
}

void queue_event(int col, int row, uint8_t character) {
  PcInputQueue& input = pc_driver().input;
  input.push(0);
  input.push(MOUSE_FLAG_BYTE);
  input.push(uint8_t(col));
  input.push(uint8_t(row));
  input.push(character);
}

uint8_t shift_state() {
  pc::Registers k;
  k.ax = 0x0200;
  pc::int86(0x16, k);
  return k.al();
}

}  // namespace

void pc_mouse_open() {
  PcDriver& d = pc_driver();
  d.mouse_present = false;
  if (mouse_driver_installed()) {
    pc::Registers r = mouse(0);
    d.mouse_present = r.ax != 0;
    d.mouse_buttons = r.bx;
  }
  d.last_buttons = 0;
  d.input.clear();
  d.mouse_wheel = false;
  if (!d.mouse_present) return;
  mouse(4, 0, uint16_t((ed->term.cols - 1) * 8), 0);
  mouse(0x0A, 0, 0x77FF, 0x7700);
  pc::Registers wheel = mouse(0x11);
  d.mouse_wheel = wheel.ax == 0x574D && (wheel.cx & 1);
}

bool poll_mouse() {
  PcDriver& d = pc_driver();
  pc::Registers r = mouse(3);
  uint8_t buttons = r.bl();
  int8_t wheel = d.mouse_wheel ? int8_t(r.bh()) : 0;
  // A 40-column mode still reports 640 pixels across.
  int col = std::strcmp(ed->sres, "CGA40") == 0 ? int16_t(r.cx) / 16 : int16_t(r.cx) / 8;
  int row = int16_t(r.dx) / 8;
  if (!wheel && buttons == d.last_buttons) return false;
  col = std::clamp(col, 0, 255);
  row = std::clamp(row, 0, 255);
  uint8_t shift = shift_state();
  // A wheel notch is an event of its own, one per read whatever the count:
  // the emulated driver counts one notch per terminal report.
  if (wheel) {
    queue_event(col, row, with_shift(wheel < 0 ? MOUSE_WHEEL_UP : MOUSE_WHEEL_DOWN, shift));
    return true;
  }

  uint8_t changed = buttons ^ d.last_buttons;
  uint8_t button = 0;
  for (int i = 0; i < d.mouse_buttons && i < 8; ++i) {
    if (changed & (1 << i)) {
      button = uint8_t(1 << i);
      break;
    }
  }
  if (!button) return false;

  queue_event(col, row, button_character(button, !(buttons & button), shift));
  d.last_buttons = buttons;
  return true;
}
