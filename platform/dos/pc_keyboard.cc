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

// Gives up the processor until input or a new host terminal size arrives
// (int 2Fh AX=1680h); false where the system has no such call.
bool release_time_slice() {
  pc::Registers r;
  r.ax = 0x1680;
  pc::int86(0x2F, r);
  return r.al() == 0;
}

}  // namespace

void pc_kbd_open() {
  pc_driver().saved_break_state = dos(0x3300).dl();
  dos(0x3301, 0, 0);
}

void pc_kbd_close() { dos(0x3301, 0, pc_driver().saved_break_state); }

bool pc_type_ahead() { return dos(0x4406, 0).al() & 0x01; }

// While it waits for a key the editor follows the size of the host
// terminal, so a resize is drawn at once.
int pc_get_char() {
  PcDriver& d = pc_driver();
  while (d.input.empty()) {
    pc_follow_host_display();
    if (pc_type_ahead()) return read_keyboard();
    if (d.mouse_present && ed->msflag) {
      mouse_call(1);
      while (!pc_type_ahead() && !poll_mouse() && !pc_host_display_changed()) {
      }
      mouse_call(2);
    } else if (!release_time_slice()) {
      return read_keyboard();
    }
  }
  return d.input.pop();
}

