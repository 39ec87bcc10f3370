#include "core/editor.h"
#include "machine/pc/machine.h"
#include "platform/dos/pc_driver.h"
#include "platform/dos/pc_platform.h"
#include "platform/keyboard/pc_key_translation.h"

namespace {

constexpr uint8_t KEYBOARD = 0x16;
constexpr uint8_t MOUSE = 0x33;
constexpr uint8_t DOS = 0x21;

pc::Registers dos(uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.dx = dx;
  pc::int86(DOS, r);
  return r;
}

void mouse_call(uint16_t ax) {
  pc::Registers r;
  r.ax = ax;
  pc::int86(MOUSE, r);
}

// BIOS extended read. An extended key, or a character given as text, leaves
// its key code's flag byte and character queued behind the 0 returned now.
int read_keyboard() {
  pc::Registers r;
  r.ax = 0x1000;
  pc::int86(KEYBOARD, r);
  KeyCode code;
  if (pc_key_is_text(r.al(), r.ah()))
    code = KF_LITERAL | r.al();
  else if (pc_key_is_character(r.al()))
    return r.al();
  else
    code = pc_key_to_key_code(r.al(), r.ah());
  PcInputQueue& input = pc_driver().input;
  input.push(uint8_t(code >> 8));
  input.push(uint8_t(code & 0xFF));
  return 0;
}

}  // namespace

void pc_kbd_open() {
  pc_driver().saved_break_state = dos(0x3300).dl();
  dos(0x3301, 0, 0);
}

void pc_kbd_close() { dos(0x3301, 0, pc_driver().saved_break_state); }

bool pc_type_ahead() { return dos(0x4406, 0).al() & 0x01; }

int pc_get_char() {
  PcDriver& d = pc_driver();
  while (d.input.empty()) {
    if (pc_type_ahead() || !d.mouse_present || !ed->msflag) return read_keyboard();
    mouse_call(1);
    while (!pc_type_ahead() && !poll_mouse()) {
    }
    mouse_call(2);
  }
  return d.input.pop();
}
