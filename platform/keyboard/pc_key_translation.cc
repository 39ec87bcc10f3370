#include "platform/keyboard/pc_key_translation.h"

#include <array>
#include <string_view>

namespace {

// One run of consecutive scan codes with the same ASCII byte and prefix
// flags: scan first_scan + i gives flags + chars[i]. A blank in chars is a
// scan code the run skips, which falls through to the default rule.
struct KeyRun {
  uint8_t ascii;
  uint8_t first_scan;
  KeyCode flags;
  std::string_view chars;

  constexpr unsigned last_scan() const { return first_scan + chars.size() - 1; }
};

constexpr KeyCode FN = KF_SPECIAL;
constexpr KeyCode S_FN = KF_SHIFT | KF_SPECIAL;
constexpr KeyCode FN_CTRL = KF_SPECIAL | KF_CONTROL;
constexpr KeyCode A_FN = KF_ALT | KF_SPECIAL;
constexpr KeyCode A = KF_ALT;
constexpr KeyCode A_CTRL = KF_ALT | KF_CONTROL;
constexpr KeyCode S_CTRL = KF_SHIFT | KF_CONTROL;
constexpr uint8_t GREY = 0xE0;  // ASCII byte of the separate cursor keys

// Sorted by (ascii, first_scan); runs never overlap.
constexpr std::array pc_key_runs{
    KeyRun{0, 0x01, A_CTRL, "["},                 // Alt-Esc
    KeyRun{0, 0x03, 0, std::string_view("\0", 1)},  // Ctrl-2
    KeyRun{0, 0x0F, S_CTRL, "I"},                 // Shift-Tab
    KeyRun{0, 0x10, A, "QWERTYUIOP[]"},           // Alt and the top letter row
    KeyRun{0, 0x1E, A, "ASDFGHJKL;'"},
    KeyRun{0, 0x2B, A, "\\"},
    KeyRun{0, 0x2C, A, "ZXCVBNM"},
    KeyRun{0, 0x37, A_FN, "*"},                   // Alt-keypad *
    KeyRun{0, 0x3B, FN, "1234567890"},            // F1-F10
    KeyRun{0, 0x47, FN, "<PZ"},                   // keypad Home, Up, PgUp
    KeyRun{0, 0x4A, A_FN, "-"},                   // Alt-keypad -
    KeyRun{0, 0x4B, FN, "BLF"},                   // keypad Left, 5, Right
    KeyRun{0, 0x4E, A_FN, "+"},                   // Alt-keypad +
    KeyRun{0, 0x4F, FN, ">NVCD"},                 // keypad End .. Del
    KeyRun{0, 0x54, S_FN, "1234567890"},          // Shift-F1-F10
    KeyRun{0, 0x5E, FN_CTRL, "1234567890"},       // Ctrl-F1-F10
    KeyRun{0, 0x68, A_FN, "1234567890"},          // Alt-F1-F10
    KeyRun{0, 0x73, FN_CTRL, "BF>V<"},            // Ctrl-Left .. Ctrl-Home
    KeyRun{0, 0x78, A, "1234567890-="},           // Alt and the digit row
    KeyRun{0, 0x84, FN_CTRL, "Z"},                // Ctrl-PgUp
    KeyRun{0, 0x85, FN, "-="},                    // F11, F12
    KeyRun{0, 0x87, S_FN, "-="},
    KeyRun{0, 0x89, FN_CTRL, "-="},
    KeyRun{0, 0x8B, A_FN, "-="},
    KeyRun{0, 0x8D, FN_CTRL, "P-L+NCDI/*"},       // Ctrl-Up .. Ctrl-keypad *
    KeyRun{0, 0x97, A_FN, "abc d f ghijk"},       // Alt and the grey keys
    KeyRun{0, 0xA4, A_FN, "/"},                   // Alt-keypad /
    KeyRun{0, 0xA5, A_CTRL, "I"},                 // Alt-Tab
    KeyRun{0, 0xA6, A_FN, "l"},                   // Alt-keypad Enter
    KeyRun{GREY, 0x47, FN, "abc def ghijk"},      // grey Home .. Del
    KeyRun{GREY, 0x73, FN_CTRL, "dfgia"},         // grey Ctrl-Left .. Ctrl-Home
    KeyRun{GREY, 0x84, FN_CTRL, "c"},             // grey Ctrl-PgUp
    KeyRun{GREY, 0x8D, FN_CTRL, "b"},             // grey Ctrl-Up
    KeyRun{GREY, 0x91, FN_CTRL, "hjk"},           // grey Ctrl-Down, -Ins, -Del
    KeyRun{GREY, 0x97, A_FN, "abc d f ghijk"},
};

constexpr bool runs_sorted_and_disjoint() {
  for (size_t i = 0; i < pc_key_runs.size(); ++i) {
    const KeyRun& run = pc_key_runs[i];
    if (run.chars.empty() || run.last_scan() > 0xFF) return false;
    if (i == 0) continue;
    const KeyRun& before = pc_key_runs[i - 1];
    if (run.ascii < before.ascii) return false;
    if (run.ascii == before.ascii && run.first_scan <= before.last_scan()) return false;
  }
  return true;
}
static_assert(runs_sorted_and_disjoint());

}  // namespace

KeyCode pc_key_to_key_code(uint8_t ascii, uint8_t scan) {
  for (const KeyRun& run : pc_key_runs) {
    if (run.ascii != ascii || scan < run.first_scan || scan > run.last_scan()) continue;
    char c = run.chars[scan - run.first_scan];
    if (c == ' ') break;
    return run.flags | static_cast<uint8_t>(c);
  }
  return KF_ALT | scan;
}
