// qw-keys: runs the emulated PC on the real terminal and shows what each
// key and mouse action becomes, so a person can check a terminal's keys by
// hand. Ctrl-C or q quits.
#include <cstdio>
#include <string>

#include "machine/host/terminal_console.h"
#include "machine/pc/machine.h"

#if QW_HAVE_KEY_TRANSLATION
#include "platform/keyboard/pc_key_translation.h"
#endif

namespace {

void print(const std::string& text) {
  for (char c : text) {
    pc::Registers r;
    // BIOS teletype output takes AH=0Eh and the character in AL. The uint8_t cast keeps a negative
    // char from sign-extending over AH.
    r.ax = uint16_t(0x0E00 | uint8_t(c));
    pc::int86(0x10, r);
  }
}

std::string hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

std::string shift_text(uint8_t shift) {
  std::string text;
  if (shift & (host::SHIFT_LEFT | host::SHIFT_RIGHT)) text += " Shift";
  if (shift & host::SHIFT_CTRL) text += " Ctrl";
  if (shift & host::SHIFT_ALT) text += " Alt";
  return text;
}

std::string key_line(uint8_t ascii, uint8_t scan, uint8_t shift) {
  std::string line = "key   ASCII " + hex(ascii, 2) + "h  scan " + hex(scan, 2) +
                     "h  shift " + hex(shift, 2) + "h" + shift_text(shift);
  if (ascii >= 0x20 && ascii < 0x7F) line += std::string("  '") + char(ascii) + "'";
#if QW_HAVE_KEY_TRANSLATION
  if (!pc_key_is_character(ascii)) line += "  key code " + hex(pc_key_to_key_code(ascii, scan), 4) + "h";
#endif
  return line + "\r\n";
}

uint8_t shift_state() {
  pc::Registers r;
  r.ax = 0x0200;
  pc::int86(0x16, r);
  return r.al();
}

bool key_waiting() {
  pc::Registers r;
  // AH=11h only looks: the key stays queued for show_key, and a set zero flag means none is
  // waiting.
  r.ax = 0x1100;
  pc::int86(0x16, r);
  return !r.zflag();
}

// Reads one key; false when it asks to quit.
bool show_key() {
  pc::Registers r;
  // AH=10h waits for a key and removes it. It is the enhanced partner of the AH=11h check, so both
  // see the same keys.
  r.ax = 0x1000;
  pc::int86(0x16, r);
  const uint8_t ascii = r.al(), scan = r.ah();
  // The shift state is read after the key, so it is the state at printing, not at the press.
  print(key_line(ascii, scan, shift_state()));
  return ascii != 0x03 && ascii != 'q';
}

void show_mouse(uint16_t& last_buttons, uint16_t& last_x, uint16_t& last_y) {
  pc::Registers r;
  r.ax = 0x0003;
  pc::int86(0x33, r);
  if (r.bx == last_buttons && r.cx == last_x && r.dx == last_y) return;
  last_buttons = r.bx;
  last_x = r.cx;
  last_y = r.dx;
  // Positions come in units of 8 per text cell, counted from 0: CX=632 is column 79.
  print("mouse column " + std::to_string(r.cx / 8) + " row " + std::to_string(r.dx / 8) +
        "  buttons " + hex(r.bx, 1) + "h  shift " + hex(shift_state(), 2) + "h" +
        shift_text(shift_state()) + "\r\n");
}

}  // namespace

int main() {
  host::OpenResult opened = host::open_terminal_console(/*mouse=*/true);
  if (!opened.console) {
    std::fprintf(stderr, "qw-keys: %s\n", opened.error.c_str());
    return 1;
  }
  pc::attach(*opened.console, pc::options_from_environment());
  pc::Registers r;
  // AX=0 resets the mouse driver; AX stays 0 when there is none.
  r.ax = 0x0000;
  pc::int86(0x33, r);
  const bool mouse = r.ax != 0;
  print("qw-keys: press keys to see their BIOS codes; Ctrl-C or q quits.\r\n");
  print(mouse ? "The mouse is on (Shift-drag selects text in most terminals).\r\n\r\n"
              : "No mouse.\r\n\r\n");
  // 0xFFFF is no real position, so the first poll prints a line even if nothing has moved.
  uint16_t buttons = 0, x = 0xFFFF, y = 0xFFFF;
  for (;;) {
    // show_key blocks, so with a mouse it runs only once a key is waiting, which keeps the mouse
    // polled.
    if (!mouse || key_waiting()) {
      if (!show_key()) break;
    } else {
      show_mouse(buttons, x, y);
    }
  }
  // The machine was attached to the console in opened, so it must let go before main returns and
  // opened is destroyed.
  pc::detach();
  return 0;
}
