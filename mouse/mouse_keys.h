#pragma once
// The characters of the mouse key codes (KF_MOUSE): what the mouse driver
// queues and the default bindings and the wheel expect. A press, then its
// release one above; with Shift the letters are upper case, with Ctrl they
// are the control characters (which read_key turns into ^A .. ^H).
#include <cstdint>

inline constexpr uint8_t MOUSE_LEFT_PRESS = 'a';    // release 'b'
inline constexpr uint8_t MOUSE_MIDDLE_PRESS = 'c';  // release 'd'
inline constexpr uint8_t MOUSE_RIGHT_PRESS = 'e';   // release 'f'
// The wheel has no release: one key per notch, turned away from the user
// (up) or towards the user (down).
inline constexpr uint8_t MOUSE_WHEEL_UP = 'g';
inline constexpr uint8_t MOUSE_WHEEL_DOWN = 'h';
// Lines the wheel scrolls per notch, as terminals scroll.
inline constexpr int MOUSE_WHEEL_LINES = 3;

// The event character with the modifiers: Shift (upper case) wins over Ctrl.
constexpr uint8_t mouse_key_character(uint8_t plain, bool shift, bool ctrl) {
  if (shift) return uint8_t(plain - 'a' + 'A');
  if (ctrl) return uint8_t(plain - 'a' + 1);
  return plain;
}
