/*
 * Puts keys, raw terminal bytes and mouse moves into the headless console of the emulated PC and
 * checks the bytes that get_char hands to the core. A plain character is one byte, a special key
 * or a character given by code is three (zero, flag, character), and a mouse event is five.
 * Sequences come whole, one after the other, so a test that reads too few bytes leaves the rest
 * for its next check. Waiting keys are read before waiting mouse changes.
 */
#include "tests/platform/pc_fixture.h"

namespace {

using PcKeyboard = PcDriverTest;

// Built byte by byte because the sequences contain zeros, and a string made from a literal would
// end at the first one.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += char(b);
  return s;
}

TEST_F(PcKeyboard, CharactersComeAsThemselves) {
  console->type_key('a', 0x1E);
  console->type_key(0x0D, 0x1C);
  console->type_key(0xE0, 0x00);
  EXPECT_EQ(next_bytes(2), bytes({'a', 0x0D}));
}

// A character with scan code 0 was given by its code (Alt and the keypad, a
// paste, a character with no key): it comes as text, even a control byte or
// E0h, which would otherwise be ^A or the start of a grey key.
TEST_F(PcKeyboard, CharactersGivenByCodeComeAsText) {
  for (int ascii : {0xE1, 0xE0, 0x01, 0x1B, 0x0D, int('a')}) {
    console->type_key(uint8_t(ascii), 0x00);
    EXPECT_EQ(next_bytes(3), bytes({0, KF_LITERAL >> 8, ascii})) << int(ascii);
  }
}

TEST_F(PcKeyboard, ExtendedKeysComeAsZeroFlagCharacter) {
  // The flag byte is a sum of bits: F1 has 08h and Shift-F1 28h, so Shift adds 20h. Ctrl-2 gives
  // three zeros, which means a reader has to count the bytes of a sequence and cannot look for one
  // that is not zero.
  struct Case {
    uint8_t ascii, scan;
    std::string expected;
  } cases[] = {
      {0x00, 0x3B, bytes({0, 0x08, '1'})},         // F1
      {0x00, 0x54, bytes({0, 0x28, '1'})},         // Shift-F1
      {0xE0, 0x47, bytes({0, 0x08, 'a'})},         // grey Home
      {0x00, 0x73, bytes({0, 0x09, 'B'})},         // Ctrl-Left
      {0x00, 0x1E, bytes({0, 0x40, 'A'})},         // Alt-A
      {0x00, 0x0F, bytes({0, 0x21, 'I'})},         // Shift-Tab
      {0x00, 0x03, bytes({0, 0x00, 0x00})},        // Ctrl-2
  };
  for (const Case& c : cases) {
    console->type_key(c.ascii, c.scan);
    EXPECT_EQ(next_bytes(3), c.expected) << std::hex << int(c.ascii) << " " << int(c.scan);
  }
}

// The whole road from what a terminal sends to the bytes the core reads.
TEST_F(PcKeyboard, TerminalKeysArriveAsTheirKeyCodes) {
  // Alt adds 40h to the flag, as Up with 08h and Alt-Up with 48h show. Ctrl-Left ends in d here
  // but in B for the pair 00h, 73h above, so the two are different keys to the core. In the paste
  // the brackets themselves give nothing, while the control bytes between them come as text with
  // flag 80h and do not act as commands.
  struct Case {
    const char* terminal;
    std::string expected;
    const char* key;
  } cases[] = {
      {"\x1bOP", bytes({0, 0x08, '1'}), "F1"},
      {"\x1b[24~", bytes({0, 0x08, '='}), "F12"},
      {"\x1b[A", bytes({0, 0x08, 'b'}), "Up"},
      {"\x1b[3~", bytes({0, 0x08, 'k'}), "Delete"},
      {"\x1b[1;5D", bytes({0, 0x09, 'd'}), "Ctrl-Left"},
      {"\x1b[1;3A", bytes({0, 0x48, 'b'}), "Alt-Up"},
      {"\x1b[Z", bytes({0, 0x21, 'I'}), "Shift-Tab"},
      {"\x1bx", bytes({0, 0x40, 'X'}), "Alt-x"},
      {"\x7f", bytes({0x08}), "Backspace"},
      {"\x1b", bytes({0x1B}), "Escape"},
      {"\r", bytes({0x0D}), "Enter"},
      {"\xe2\x98\xba", bytes({0, 0x80, 0x01}), "smiley"},
      {"\xce\xb1", bytes({0, 0x80, 0xE0}), "alpha"},
      {"\x1b[200~\x18\r\x1b[201~", bytes({0, 0x80, 0x18, 0, 0x80, 0x0D}), "paste"},
  };
  for (const Case& c : cases) {
    console->type_bytes(c.terminal);
    EXPECT_EQ(next_bytes(int(c.expected.size())), c.expected) << c.key;
    EXPECT_FALSE(type_ahead()) << c.key << " left more keys behind";
  }
}

TEST_F(PcKeyboard, AKeyTypedDuringASequenceWaitsForItsEnd) {
  console->type_key(0x00, 0x44);  // F10
  console->type_key('x', 0x2D);
  EXPECT_EQ(ed->term.get_char(), 0);
  // Only the leading zero of F10 has been taken by now. The six bytes that follow are its tail of
  // two, then x, then the three of F11.
  console->type_key(0x00, 0x85);  // F11, typed before the tail is read
  EXPECT_EQ(next_bytes(6), bytes({0x08, '0', 'x', 0, 0x08, '-'}));
}

TEST_F(PcKeyboard, MouseEventsComeAsZeroMouseFlagColumnRowCharacter) {
  // move_mouse takes the row first, but the sequence has the column first: row 7, column 12
  // arrives as 12, 7.
  console->move_mouse(7, 12, host::MOUSE_LEFT);
  console->move_mouse(9, 30, 0);
  EXPECT_EQ(next_bytes(10), bytes({0, 0x10, 12, 7, 'a', 0, 0x10, 30, 9, 'b'}));
}

TEST_F(PcKeyboard, KeysWinOverTheMouseAndMsflagOffIgnoresIt) {
  console->move_mouse(1, 1, host::MOUSE_LEFT);
  console->type_key('k', 0x25);
  EXPECT_EQ(ed->term.get_char(), 'k');

  ed->msflag = false;
  console->type_key('m', 0x32);
  EXPECT_EQ(ed->term.get_char(), 'm');
  ed->msflag = true;
  // A key was ready both times, so get_char never had to wait and the press stayed where it was.
  // It is reported once the flag is on again.
  EXPECT_EQ(next_bytes(5), bytes({0, 0x10, 1, 1, 'a'}));
}

// A person who clicks while the program waits for a key, then types one.
class KeyAfterTheWait : public host::HeadlessConsole {
 public:
  KeyAfterTheWait() : HeadlessConsole(25, 80) {}
  bool poll(int timeout_ms) override {
    // A negative timeout is the wait without end. The key is typed only then, so get_char meets
    // the clicks before it has a key, and the wait is sure to finish.
    if (timeout_ms < 0 && !key_waiting()) type_key('m', 0x32);
    return HeadlessConsole::poll(timeout_ms);
  }
};

TEST_F(PcKeyboard, ClicksWhileMsflagIsOffAreNotReplayedLater) {
  start_on(std::make_unique<KeyAfterTheWait>());
  ed->msflag = false;
  console->move_mouse(1, 1, host::MOUSE_LEFT);
  console->move_mouse(1, 1, 0);
  EXPECT_EQ(ed->term.get_char(), 'm');
  ed->msflag = true;
  console->move_mouse(2, 7, host::MOUSE_RIGHT);
  // Only the right press comes. The left press and release were used up during the wait, or an a
  // would stand first.
  EXPECT_EQ(next_bytes(5), bytes({0, 0x10, 7, 2, 'e'}));
}

TEST_F(PcKeyboard, WithoutAMouseOnlyKeysAreRead) {
  start(25, 80, false);
  EXPECT_FALSE(pc_driver().mouse_present);
  console->type_key('q', 0x10);
  EXPECT_EQ(ed->term.get_char(), 'q');
}

TEST_F(PcKeyboard, TypeAheadSeesAWaitingKeyWithoutTakingIt) {
  EXPECT_FALSE(type_ahead());
  console->type_key('z', 0x2C);
  EXPECT_TRUE(type_ahead());
  EXPECT_TRUE(type_ahead());
  EXPECT_EQ(ed->term.get_char(), 'z');
  EXPECT_FALSE(type_ahead());
}

// DOS function 33h with AL zero returns the Ctrl-Break checking flag in DL.
bool break_checking() {
  pc::Registers r;
  r.ax = 0x3300;
  pc::int86(0x21, r);
  return r.dl() != 0;
}

TEST_F(PcKeyboard, KbdOpenTurnsBreakCheckingOffAndCloseRestoresIt) {
  ed->term.kbd_close();  // vt_init opened it
  ASSERT_TRUE(break_checking());
  ed->term.kbd_open();
  EXPECT_FALSE(break_checking());
  ed->term.kbd_close();
  EXPECT_TRUE(break_checking());
}

}  // namespace
