#pragma once
// The textual key syntax (^A, M-X, ^X^C, FN<, S-FN1, MSa, A-^I): parsing and
// printing of key codes.
#include "command/key_code.h"

// The longest name: all seven prefixes and "^?".
inline constexpr int KEY_NAME_SIZE = 16;

constexpr int fold_ascii_upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

// The parse behind key_name_to_code, usable at compile time for the fixed
// tables; fold turns the character after META or ^X to upper case.
template <typename Fold>
constexpr KeyCode parse_key_name(const char* s, Fold fold) {
  auto starts = [&s](char a, char b) { return s[0] == a && s[1] == b; };
  KeyCode code = 0;
  if (starts('^', 'X') && s[2] != '\0') code |= KF_CTLX, s += 2;
  if (starts('A', '-')) code |= KF_ALT, s += 2;
  if (starts('S', '-')) code |= KF_SHIFT, s += 2;
  if (starts('M', 'S')) code |= KF_MOUSE, s += 2;
  if (starts('M', '-')) code |= KF_META, s += 2;
  if (starts('F', 'N')) code |= KF_SPECIAL, s += 2;
  if (s[0] == '^' && s[1] != '\0') code |= KF_CONTROL, s += 1;
  int c = static_cast<unsigned char>(s[0]);
  if (c < 32) {
    code |= KF_CONTROL;
    c += 64;
  }
  if ((code & (KF_META | KF_CTLX)) && !(code & (KF_SPECIAL | KF_MOUSE | KF_SHIFT | KF_ALT)))
    c = fold(c);
  return KeyCode(code | (c & 0xFF));
}

// A key name as the table files write it.
consteval KeyCode key(const char* name) { return parse_key_name(name, fold_ascii_upper); }

// Text to key code; characters after the key's character are ignored.
KeyCode key_name_to_code(const char* name);
// Key code to text into out (KEY_NAME_SIZE bytes); returns out.
char* key_code_to_name(KeyCode code, char* out);
