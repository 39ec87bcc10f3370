/*
 * Feeds pairs of an ASCII byte and a scan code to the key translation and compares each result
 * with the expected key code. One table-driven test walks the rows and names the failing one. A
 * second test covers the question that comes first: whether the ASCII byte is already a character,
 * or is one of the two prefixes, 0x00 and 0xE0, that send the scan code through the translation.
 */
#include "platform/keyboard/pc_key_translation.h"

#include <gtest/gtest.h>

namespace {

// One keystroke as two bytes and the key code it must become. The same scan code can appear under
// both prefixes with different results: 0x47 is '<' after 0x00 but 'a' after 0xE0.
struct KeyCase {
  uint8_t ascii;
  uint8_t scan;
  KeyCode code;
  // Appears only in the failure message; the translation is not given it.
  const char* key;
};

// Flags are ORed onto a character, so FN | CTRL | 'B' fails its row if either flag or the letter
// is wrong.
constexpr KeyCode FN = KF_SPECIAL;
constexpr KeyCode CTRL = KF_CONTROL;

// At least one row from every run of the translation, both ends of the
// longer runs, and the scan codes a run skips.
constexpr KeyCase key_cases[] = {
    {0x00, 0x3B, FN | '1', "F1"},
    {0x00, 0x43, FN | '9', "F9"},
    {0x00, 0x44, FN | '0', "F10"},
    {0x00, 0x54, KF_SHIFT | FN | '1', "Shift-F1"},
    {0x00, 0x5D, KF_SHIFT | FN | '0', "Shift-F10"},
    {0x00, 0x5E, FN | CTRL | '1', "Ctrl-F1"},
    {0x00, 0x71, KF_ALT | FN | '0', "Alt-F10"},
    {0x00, 0x85, FN | '-', "F11"},
    {0x00, 0x86, FN | '=', "F12"},
    {0x00, 0x88, KF_SHIFT | FN | '=', "Shift-F12"},
    {0x00, 0x89, FN | CTRL | '-', "Ctrl-F11"},
    {0x00, 0x8C, KF_ALT | FN | '=', "Alt-F12"},
    {0x00, 0x47, FN | '<', "keypad Home"},
    {0x00, 0x48, FN | 'P', "keypad Up"},
    {0x00, 0x49, FN | 'Z', "keypad PgUp"},
    {0x00, 0x4A, KF_ALT | FN | '-', "Alt-keypad -"},
    {0x00, 0x4C, FN | 'L', "keypad 5"},
    {0x00, 0x4E, KF_ALT | FN | '+', "Alt-keypad +"},
    {0x00, 0x4F, FN | '>', "keypad End"},
    {0x00, 0x53, FN | 'D', "keypad Del"},
    {0x00, 0x73, FN | CTRL | 'B', "Ctrl-Left"},
    {0x00, 0x77, FN | CTRL | '<', "Ctrl-Home"},
    {0x00, 0x84, FN | CTRL | 'Z', "Ctrl-PgUp"},
    {0x00, 0x8D, FN | CTRL | 'P', "Ctrl-Up"},
    {0x00, 0x94, FN | CTRL | 'I', "Ctrl-Tab"},
    {0x00, 0x96, FN | CTRL | '*', "Ctrl-keypad *"},
    {0x00, 0x97, KF_ALT | FN | 'a', "Alt-Home"},
    {0x00, 0x9B, KF_ALT | FN | 'd', "Alt-Left"},
    {0x00, 0x9D, KF_ALT | FN | 'f', "Alt-Right"},
    {0x00, 0xA3, KF_ALT | FN | 'k', "Alt-Del"},
    {0xE0, 0x98, KF_ALT | FN | 'b', "Alt-grey Up"},
    {0x00, 0x9A, KF_ALT | 0x9A, "gap in the Alt-grey run"},
    {0x00, 0xA4, KF_ALT | FN | '/', "Alt-keypad /"},
    {0x00, 0xA5, KF_ALT | CTRL | 'I', "Alt-Tab"},
    {0x00, 0xA6, KF_ALT | FN | 'l', "Alt-keypad Enter"},
    {0x00, 0x37, KF_ALT | FN | '*', "Alt-keypad *"},
    {0xE0, 0x47, FN | 'a', "grey Home"},
    {0xE0, 0x4B, FN | 'd', "grey Left"},
    {0xE0, 0x4C, FN | 'e', "grey 0x4C"},
    {0xE0, 0x4D, FN | 'f', "grey Right"},
    {0xE0, 0x53, FN | 'k', "grey Del"},
    {0xE0, 0x4A, KF_ALT | 0x4A, "gap in the grey run"},
    {0xE0, 0x77, FN | CTRL | 'a', "grey Ctrl-Home"},
    {0xE0, 0x8D, FN | CTRL | 'b', "grey Ctrl-Up"},
    {0xE0, 0x84, FN | CTRL | 'c', "grey Ctrl-PgUp"},
    {0xE0, 0x73, FN | CTRL | 'd', "grey Ctrl-Left"},
    {0xE0, 0x75, FN | CTRL | 'g', "grey Ctrl-End"},
    {0xE0, 0x91, FN | CTRL | 'h', "grey Ctrl-Down"},
    {0xE0, 0x76, FN | CTRL | 'i', "grey Ctrl-PgDn"},
    {0xE0, 0x93, FN | CTRL | 'k', "grey Ctrl-Del"},
    {0x00, 0x10, KF_ALT | 'Q', "Alt-Q"},
    {0x00, 0x19, KF_ALT | 'P', "Alt-P"},
    {0x00, 0x1E, KF_ALT | 'A', "Alt-A"},
    {0x00, 0x26, KF_ALT | 'L', "Alt-L"},
    {0x00, 0x2C, KF_ALT | 'Z', "Alt-Z"},
    {0x00, 0x32, KF_ALT | 'M', "Alt-M"},
    {0x00, 0x1A, KF_ALT | '[', "Alt-["},
    {0x00, 0x1B, KF_ALT | ']', "Alt-]"},
    {0x00, 0x27, KF_ALT | ';', "Alt-;"},
    {0x00, 0x28, KF_ALT | '\'', "Alt-'"},
    {0x00, 0x2B, KF_ALT | '\\', "Alt-\\"},
    {0x00, 0x78, KF_ALT | '1', "Alt-1"},
    {0x00, 0x81, KF_ALT | '0', "Alt-0"},
    {0x00, 0x83, KF_ALT | '=', "Alt-="},
    {0x00, 0x01, KF_ALT | CTRL | '[', "Alt-Esc"},
    {0x00, 0x0F, KF_SHIFT | CTRL | 'I', "Shift-Tab"},
    {0x00, 0x03, 0, "Ctrl-2"},
    {0x00, 0x72, KF_ALT | 0x72, "unknown scan code"},
    {0x00, 0xFF, KF_ALT | 0xFF, "highest scan code"},
    {0xE0, 0x00, KF_ALT | 0x00, "grey prefix, no scan code"},
};

TEST(PcKeyTranslation, EveryRunOfTheTable) {
  // EXPECT rather than ASSERT lets the loop go on, so one run shows every row that disagrees.
  for (const KeyCase& c : key_cases) {
    // The int() casts matter: a uint8_t streams as a character, so scan code 0x3B would print as
    // ';' instead of 3b.
    EXPECT_EQ(pc_key_to_key_code(c.ascii, c.scan), c.code)
        << c.key << " (ASCII " << std::hex << int(c.ascii) << ", scan " << int(c.scan) << ")";
  }
}

TEST(PcKeyTranslation, CharacterBytesAreNotTranslated) {
  // Control characters such as 0x1B count as characters too. 0xE1 is the byte just above the grey
  // prefix and must not be mistaken for it.
  EXPECT_TRUE(pc_key_is_character('a'));
  EXPECT_TRUE(pc_key_is_character(0x1B));
  EXPECT_TRUE(pc_key_is_character(0xE1));
  EXPECT_FALSE(pc_key_is_character(0x00));
  EXPECT_FALSE(pc_key_is_character(0xE0));
}

}  // namespace
