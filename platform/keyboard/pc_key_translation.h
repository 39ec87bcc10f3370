#pragma once
// The PC keyboard's extended keys as key codes. Both keyboard drivers read
// the BIOS-style (ASCII, scan code) pair and deliver a key with no character
// of its own through this one translation, so a function key gives the same
// KeyCode in either program.
#include <cstdint>

#include "command/key_code.h"

// True when the pair is an ordinary character (ASCII neither 0 nor E0h) that
// the driver returns as itself.
constexpr bool pc_key_is_character(uint8_t ascii) {
  return ascii != 0x00 && ascii != 0xE0;
}

// True when the pair is a character given by its code (scan code 0): typed
// with Alt on the keypad, or text that the console pasted or that has no key
// of its own. The driver delivers it as KF_LITERAL plus the character.
constexpr bool pc_key_is_text(uint8_t ascii, uint8_t scan) {
  return scan == 0 && ascii != 0x00;
}

// The key code of an extended key (ASCII 0 or E0h). Ctrl-2 gives 0, which
// key reading turns into ^@; a pair the table does not know becomes KF_ALT
// plus its scan code.
KeyCode pc_key_to_key_code(uint8_t ascii, uint8_t scan);
