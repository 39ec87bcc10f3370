#pragma once
// A key as the terminal names it, before it becomes a PC (ASCII, scan) pair.
#include <cstdint>
#include <optional>

#include "machine/host/console.h"

namespace host {

enum class KeyName : uint8_t {
  CHAR,  // a character: `code_point` holds it
  // A character given as text (pasted, or typed where the keyboard has no
  // key for it): `code_point` holds it, and it reaches the program as a
  // character typed by its code on the keypad would, with scan code 0.
  TEXT,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  UP, DOWN, LEFT, RIGHT, HOME, END, PAGE_UP, PAGE_DOWN, INSERT, DELETE,
  KP_CENTER,  // keypad 5 without Num Lock
  KP_0, KP_1, KP_2, KP_3, KP_4, KP_5, KP_6, KP_7, KP_8, KP_9,
  KP_DOT, KP_PLUS, KP_MINUS, KP_STAR, KP_SLASH, KP_ENTER,
  ENTER, TAB, BACKSPACE, ESCAPE,
};

// Modifier bits, as terminals count them (parameter = 1 + bits).
inline constexpr uint8_t MOD_SHIFT = 0x01;
inline constexpr uint8_t MOD_ALT = 0x02;
inline constexpr uint8_t MOD_CTRL = 0x04;

struct HostKey {
  KeyName name = KeyName::CHAR;
  uint32_t code_point = 0;  // for CHAR
  uint8_t mods = 0;
  friend bool operator==(const HostKey&, const HostKey&) = default;
};

// The PC keyboard's (ASCII, scan) pair for a key, as the BIOS extended read
// gives it (grey cursor keys with ASCII E0h); none for keys a PC keyboard
// cannot type and text the code page cannot hold.
std::optional<KeyEvent> pc_key_for(const HostKey& key);

// The BIOS shift-state bits that go with terminal modifiers.
uint8_t shift_bits_for(uint8_t mods);

}  // namespace host
