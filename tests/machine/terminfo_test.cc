/*
 * Looks up terminal entries with describe_terminal and checks the capabilities, mode strings and
 * key strings that come back. The key strings are then loaded into an InputDecoder, which ties the
 * entry to the key events a program would receive. A separate table covers
 * tmux_erases_with_background, which decides from the two strings it is given.
 */
#include "machine/host/terminfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "machine/host/input_decoder.h"
#include "tests/machine/host_printers.h"

namespace host {
namespace {

// Bytes and key must match within one entry; the right bytes listed under another key do not
// count.
bool has_key(const TerminalDescription& d, std::string_view bytes, HostKey key) {
  return std::any_of(d.keys.begin(), d.keys.end(),
                     [&](const auto& entry) { return entry.first == bytes && entry.second == key; });
}

TEST(Terminfo, XtermEntryGivesKeysColoursAndModes) {
  const TerminalDescription d = describe_terminal("xterm-256color", 1);
  ASSERT_TRUE(d.found);
  EXPECT_TRUE(d.cursor_addressing);
  EXPECT_EQ(d.colors, 256);
  EXPECT_TRUE(d.bce);
  EXPECT_FALSE(describe_terminal("vt100", 1).bce);
  EXPECT_TRUE(d.shift_chars);
  EXPECT_FALSE(describe_terminal("vt100", 1).shift_chars);  // no ich or dch
  EXPECT_TRUE(d.mouse);
  EXPECT_EQ(d.keypad_on, "\x1b[?1h\x1b=");
  EXPECT_TRUE(has_key(d, "\x1bOP", {KeyName::F1}));
  EXPECT_TRUE(has_key(d, "\x1b[1;2P", {KeyName::F1, 0, MOD_SHIFT}));   // kf13
  EXPECT_TRUE(has_key(d, "\x1b[1;5A", {KeyName::UP, 0, MOD_CTRL}));    // kUP5
  EXPECT_TRUE(has_key(d, "\x1bOA", {KeyName::UP}));

  // Decoding through the entry's strings gives the same pairs.
  InputDecoder decoder;
  // The strings must be known to the decoder before the bytes arrive.
  for (const auto& [bytes, key] : d.keys) decoder.add_key_string(bytes, key);
  // Three keys arrive with nothing between them, so the decoder has to find each end itself. In
  // xterm's form the number after the semicolon is the modifier bits plus one: 3 is Alt, 5 is
  // Ctrl.
  decoder.feed("\x1b[24;3~\x1bOH\x1b[3;5~");
  KeyEvent key;
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0x00, 0x8C, SHIFT_ALT}));  // Alt-F12 (kf60)
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0xE0, 0x47, 0}));
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0xE0, 0x93, SHIFT_CTRL}));
}

TEST(Terminfo, DumbHasNoCursorAddressingAndUnknownFallsBackToXterm) {
  EXPECT_FALSE(describe_terminal("dumb", 1).cursor_addressing);
  const TerminalDescription unknown = describe_terminal("no-such-terminal-here", 1);
  // The description is usable although found is false.
  EXPECT_FALSE(unknown.found);
  EXPECT_TRUE(unknown.cursor_addressing);
  EXPECT_EQ(unknown.keypad_on, "\x1b[?1h\x1b=");
  EXPECT_TRUE(unknown.shift_chars);
}

TEST(Terminfo, TmuxErasesWithTheBackgroundWhateverItsEntrySays) {
  struct Case {
    const char* term;
    const char* tmux;
    bool erases;
  };
  // An empty tmux string counts the same as none.
  const Case cases[] = {
      {"tmux-256color", nullptr, true},
      {"screen", "/tmp/tmux-1000/default,123,0", true},
      {"screen-256color", "/tmp/tmux-1000/default,123,0", true},
      {"screen", nullptr, false},  // GNU screen
      {"screen", "", false},
      {"xterm", "/tmp/tmux-1000/default,123,0", false},  // its own entry decides
      {nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tmux_erases_with_background(c.term, c.tmux), c.erases)
        << (c.term ? c.term : "(none)") << " " << (c.tmux ? c.tmux : "(none)");
  }
}

}  // namespace
}  // namespace host
