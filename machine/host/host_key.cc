/*
 * Translates a named key, character or piece of text, with its modifiers, into the ASCII and scan
 * code pair a PC program expects. pc_key_for() picks one of three routes: characters go through
 * the US keyboard tables and the Ctrl and Alt rules, text through code page 437, and other names
 * through a table of ready pairs. A route that finds no pair produces no event. The modifiers are
 * then added as BIOS shift bits, whichever route was taken. Nothing is remembered between calls.
 */
#include "machine/host/host_key.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "machine/host/cp437.h"

namespace host {
namespace {

// An ASCII byte of 0 means that the scan code alone identifies the key.
struct Pair {
  uint8_t ascii;
  uint8_t scan;
};

// What a named key gives alone (or with Shift), with Ctrl, with Alt. The
// BIOS lets Alt win over Ctrl, and Ctrl over Shift.
struct NamedKey {
  KeyName name;
  Pair plain, shift, ctrl, alt;
};

// As the ASCII byte it separates the cursor block from the keypad keys that share its scan codes:
// UP is E0h/48h, while KP_8 with Shift is 00h/48h. As the scan code it marks the keypad's slash
// and Enter.
constexpr uint8_t GREY = 0xE0;

// Valid for i from 0 to 9 only: F10 (i = 9) gives 44h, 5Dh, 67h and 71h, but i = 10 would give a
// shifted code of 5Eh, which is already Ctrl-F1. F11 and F12 therefore have rows of their own.
constexpr NamedKey function_key(KeyName name, int i) {
  return {name, {0, uint8_t(0x3B + i)}, {0, uint8_t(0x54 + i)},
          {0, uint8_t(0x5E + i)}, {0, uint8_t(0x68 + i)}};
}

// Rows are found by name, so their order is free, but the four pairs in a row must stay in the
// order plain, Shift, Ctrl, Alt.
constexpr std::array NAMED_KEYS = {
    function_key(KeyName::F1, 0), function_key(KeyName::F2, 1),
    function_key(KeyName::F3, 2), function_key(KeyName::F4, 3),
    function_key(KeyName::F5, 4), function_key(KeyName::F6, 5),
    function_key(KeyName::F7, 6), function_key(KeyName::F8, 7),
    function_key(KeyName::F9, 8), function_key(KeyName::F10, 9),
    NamedKey{KeyName::F11, {0, 0x85}, {0, 0x87}, {0, 0x89}, {0, 0x8B}},
    NamedKey{KeyName::F12, {0, 0x86}, {0, 0x88}, {0, 0x8A}, {0, 0x8C}},
    NamedKey{KeyName::UP, {GREY, 0x48}, {GREY, 0x48}, {GREY, 0x8D}, {0, 0x98}},
    NamedKey{KeyName::DOWN, {GREY, 0x50}, {GREY, 0x50}, {GREY, 0x91}, {0, 0xA0}},
    NamedKey{KeyName::LEFT, {GREY, 0x4B}, {GREY, 0x4B}, {GREY, 0x73}, {0, 0x9B}},
    NamedKey{KeyName::RIGHT, {GREY, 0x4D}, {GREY, 0x4D}, {GREY, 0x74}, {0, 0x9D}},
    NamedKey{KeyName::HOME, {GREY, 0x47}, {GREY, 0x47}, {GREY, 0x77}, {0, 0x97}},
    NamedKey{KeyName::END, {GREY, 0x4F}, {GREY, 0x4F}, {GREY, 0x75}, {0, 0x9F}},
    NamedKey{KeyName::PAGE_UP, {GREY, 0x49}, {GREY, 0x49}, {GREY, 0x84}, {0, 0x99}},
    NamedKey{KeyName::PAGE_DOWN, {GREY, 0x51}, {GREY, 0x51}, {GREY, 0x76}, {0, 0xA1}},
    NamedKey{KeyName::INSERT, {GREY, 0x52}, {GREY, 0x52}, {GREY, 0x92}, {0, 0xA2}},
    NamedKey{KeyName::DELETE, {GREY, 0x53}, {GREY, 0x53}, {GREY, 0x93}, {0, 0xA3}},
    NamedKey{KeyName::KP_CENTER, {0, 0x4C}, {'5', 0x4C}, {0, 0x8F}, {0, 0x4C}},
    // Keypad digits with Num Lock on; Shift gives the cursor key beneath.
    NamedKey{KeyName::KP_0, {'0', 0x52}, {0, 0x52}, {0, 0x92}, {'0', 0x52}},
    NamedKey{KeyName::KP_1, {'1', 0x4F}, {0, 0x4F}, {0, 0x75}, {'1', 0x4F}},
    NamedKey{KeyName::KP_2, {'2', 0x50}, {0, 0x50}, {0, 0x91}, {'2', 0x50}},
    NamedKey{KeyName::KP_3, {'3', 0x51}, {0, 0x51}, {0, 0x76}, {'3', 0x51}},
    NamedKey{KeyName::KP_4, {'4', 0x4B}, {0, 0x4B}, {0, 0x73}, {'4', 0x4B}},
    NamedKey{KeyName::KP_5, {'5', 0x4C}, {0, 0x4C}, {0, 0x8F}, {'5', 0x4C}},
    NamedKey{KeyName::KP_6, {'6', 0x4D}, {0, 0x4D}, {0, 0x74}, {'6', 0x4D}},
    NamedKey{KeyName::KP_7, {'7', 0x47}, {0, 0x47}, {0, 0x77}, {'7', 0x47}},
    NamedKey{KeyName::KP_8, {'8', 0x48}, {0, 0x48}, {0, 0x8D}, {'8', 0x48}},
    NamedKey{KeyName::KP_9, {'9', 0x49}, {0, 0x49}, {0, 0x84}, {'9', 0x49}},
    NamedKey{KeyName::KP_DOT, {'.', 0x53}, {0, 0x53}, {0, 0x93}, {'.', 0x53}},
    NamedKey{KeyName::KP_PLUS, {'+', 0x4E}, {'+', 0x4E}, {0, 0x90}, {0, 0x4E}},
    NamedKey{KeyName::KP_MINUS, {'-', 0x4A}, {'-', 0x4A}, {0, 0x8E}, {0, 0x4A}},
    NamedKey{KeyName::KP_STAR, {'*', 0x37}, {'*', 0x37}, {0, 0x96}, {0, 0x37}},
    NamedKey{KeyName::KP_SLASH, {'/', GREY}, {'/', GREY}, {0, 0x95}, {0, 0xA4}},
    NamedKey{KeyName::KP_ENTER, {0x0D, GREY}, {0x0D, GREY}, {0x0A, GREY}, {0, 0xA6}},
    NamedKey{KeyName::ENTER, {0x0D, 0x1C}, {0x0D, 0x1C}, {0x0A, 0x1C}, {0, 0x1C}},
    NamedKey{KeyName::TAB, {0x09, 0x0F}, {0, 0x0F}, {0, 0x94}, {0, 0xA5}},
    NamedKey{KeyName::BACKSPACE, {0x08, 0x0E}, {0x08, 0x0E}, {0x7F, 0x0E}, {0, 0x0E}},
    NamedKey{KeyName::ESCAPE, {0x1B, 0x01}, {0x1B, 0x01}, {0x1B, 0x01}, {0, 0x01}},
};

// Scan codes of the US keyboard, indexed by ASCII 20h-7Eh (shifted and
// unshifted characters share their key's code).
constexpr std::string_view ASCII_KEYS[] = {
    " ",  "1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)", "-_", "=+",
    "qQ", "wW", "eE", "rR", "tT", "yY", "uU", "iI", "oO", "pP", "[{", "]}",
    "aA", "sS", "dD", "fF", "gG", "hH", "jJ", "kK", "lL", ";:", "'\"", "`~",
    "\\|", "zZ", "xX", "cC", "vV", "bB", "nN", "mM", ",<", ".>", "/?",
};
// Runs parallel to ASCII_KEYS: the code at an index belongs to both characters of the string at
// that index, so "aA" at index 25 has 1Eh. Insert or move entries in both tables together.
constexpr uint8_t ASCII_KEY_SCANS[] = {
    0x39, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
    0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
    0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
};
// Catches an entry added to one table only, but not two entries in a different order.
static_assert(std::size(ASCII_KEYS) == std::size(ASCII_KEY_SCANS));

// Gives 0 for a character that is in no string; every character from 20h to 7Eh is in one, so
// char_pair() does not meet that case.
uint8_t scan_of(char c) {
  for (size_t i = 0; i < std::size(ASCII_KEYS); ++i) {
    if (ASCII_KEYS[i].find(c) != std::string_view::npos) return ASCII_KEY_SCANS[i];
  }
  return 0;
}

// Setting bit 20h folds upper case onto lower case; the neighbours '@' and '[' become 60h and 7Bh,
// just outside the range.
bool is_letter(uint32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Ctrl with a character key: the letters and the few symbols that have a
// control code on the PC.
std::optional<Pair> ctrl_pair(char c, uint8_t scan) {
  // Either case gives 1 to 26: 'C' becomes 63h, less 60h is 03h, with scan code 2Eh.
  if (is_letter(uint8_t(c))) return Pair{uint8_t((c | 0x20) - 0x60), scan};
  switch (c) {
    // Both characters of the key are listed, so the result is the same whether the shifted or the
    // unshifted one arrives.
    case '@': case '2': return Pair{0x00, 0x03};
    case '^': case '6': return Pair{0x1E, 0x07};
    case '_': case '-': return Pair{0x1F, 0x0C};
    case '[': return Pair{0x1B, 0x1A};
    case ']': return Pair{0x1D, 0x1B};
    case '\\': return Pair{0x1C, 0x2B};
    case ' ': return Pair{0x20, 0x39};
    default: return std::nullopt;
  }
}

// Alt with a character key: ASCII 0 and the key's scan code, except the top
// row, whose Alt codes are 78h-83h.
Pair alt_pair(uint8_t scan) {
  if (scan == 0x39) return {0x20, 0x39};
  // The offset moves 02h-0Dh onto that range: Alt-1 has scan code 02h and gives 78h, Alt-= has 0Dh
  // and gives 83h.
  if (scan >= 0x02 && scan <= 0x0D) return {0, uint8_t(scan + 0x76)};
  return {0, scan};
}

// Shift is not consulted, as the code point alone decides between 'a' and 'A'. Alt is tested
// first, so Ctrl and Alt together give the Alt code.
std::optional<Pair> char_pair(uint32_t c, uint8_t mods) {
  if (c >= 0x20 && c < 0x7F) {
    const uint8_t scan = scan_of(char(c));
    if (mods & MOD_ALT) return alt_pair(scan);
    if (mods & MOD_CTRL) {
      // A character without a control code falls through to its plain pair: Ctrl-1 gives 31h/02h,
      // and only the shift state shows that Ctrl was held.
      if (auto p = ctrl_pair(char(c), scan)) return p;
    }
    return Pair{uint8_t(c), scan};
  }
  return std::nullopt;
}

// Text is its code page byte with scan code 0; a control character stands
// for itself (a paste may hold any byte), except NUL, which has no code.
std::optional<Pair> text_pair(uint32_t c) {
  // These must be taken before the code page lookup, which knows only glyphs and would find none
  // for them.
  if ((c > 0 && c < 0x20) || c == 0x7F) return Pair{uint8_t(c), 0};
  // For example, U+00E9 gives 82h with scan code 0; a character without a glyph in the code page
  // gives no key.
  if (auto byte = cp437_from_unicode(c)) return Pair{*byte, 0};
  return std::nullopt;
}

}  // namespace

// Shift is reported as the left key, since the modifier bits tested here do not tell the sides
// apart; SHIFT_RIGHT is not set.
uint8_t shift_bits_for(uint8_t mods) {
  uint8_t bits = 0;
  if (mods & MOD_SHIFT) bits |= SHIFT_LEFT;
  if (mods & MOD_CTRL) bits |= SHIFT_CTRL;
  if (mods & MOD_ALT) bits |= SHIFT_ALT;
  return bits;
}

std::optional<KeyEvent> pc_key_for(const HostKey& key) {
  std::optional<Pair> pair;
  if (key.name == KeyName::CHAR) {
    pair = char_pair(key.code_point, key.mods);
  } else if (key.name == KeyName::TEXT) {
    pair = text_pair(key.code_point);
  } else {
    auto it = std::find_if(NAMED_KEYS.begin(), NAMED_KEYS.end(),
                           [&](const NamedKey& k) { return k.name == key.name; });
    if (it == NAMED_KEYS.end()) return std::nullopt;
    pair = key.mods & MOD_ALT ? it->alt
         : key.mods & MOD_CTRL ? it->ctrl
         : key.mods & MOD_SHIFT ? it->shift
                                : it->plain;
  }
  if (!pair) return std::nullopt;
  // The shift state keeps every modifier, even one that lost in the choice of pair: Ctrl-Shift-F1
  // gives 00h/5Eh with shift bits 06h.
  return KeyEvent{pair->ascii, pair->scan, shift_bits_for(key.mods)};
}

}  // namespace host
