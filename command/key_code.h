#pragma once
// Key codes and bindings: a 16-bit key code is a character in the low byte
// plus prefix flag bits.
#include <cstdint>

#include "core/status.h"

struct Buffer;

using KeyCode = uint16_t;

inline constexpr KeyCode KF_CONTROL = 0x0100;
inline constexpr KeyCode KF_META = 0x0200;
inline constexpr KeyCode KF_CTLX = 0x0400;
inline constexpr KeyCode KF_SPECIAL = 0x0800;
inline constexpr KeyCode KF_MOUSE = 0x1000;
inline constexpr KeyCode KF_SHIFT = 0x2000;
inline constexpr KeyCode KF_ALT = 0x4000;
// A character that came as text (pasted, or typed as a character that has
// no key of its own): it goes into the text or the reply as it is, the way
// quote-character puts a character in, and is never looked up as a key.
inline constexpr KeyCode KF_LITERAL = 0x8000;

enum BindingKind : uint8_t { BIND_NONE, BIND_COMMAND, BIND_MACRO };

// What a key (or a hook) runs: a command or a macro buffer.
struct KeyBinding {
  KeyCode code = 0;
  BindingKind kind = BIND_NONE;
  CommandFunction command = nullptr;
  Buffer* macro_buffer = nullptr;
};
