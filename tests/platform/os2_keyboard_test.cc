/*
 * Types keys on the headless console as pairs of character and scan code and reads them back
 * through the terminal's get_char, one byte a call. A plain character is one byte; an extended
 * key, or a character given by code, is a zero and two more bytes, so a test has to read a
 * sequence to its end before the next key shows.
 */
#include "machine/os2/kbd.h"
#include "platform/keyboard/pc_key_translation.h"
#include "tests/platform/os2_fixture.h"

namespace {

using Os2Keyboard = Os2DriverTest;

TEST_F(Os2Keyboard, CharactersComeAsThemselves) {
  console->type_key('a', 0x1E);
  console->type_key(0x1B, 0x01);
  EXPECT_EQ(ed->term.get_char(), 'a');
  EXPECT_EQ(ed->term.get_char(), 0x1B);
}

TEST_F(Os2Keyboard, ExtendedKeysGiveTheSameSequenceAsOnThePc) {
  const std::pair<uint8_t, uint8_t> keys[] = {
      {0x00, 0x3B}, {0x00, 0x8C}, {0xE0, 0x53}, {0xE0, 0x8D}, {0x00, 0x2C}, {0x00, 0x03}};
  for (auto [ascii, scan] : keys) {
    console->type_key(ascii, scan);
    // The expected bytes come from the PC driver's translation, not from literals, so the two
    // drivers cannot drift apart.
    KeyCode code = pc_key_to_key_code(ascii, scan);
    EXPECT_EQ(ed->term.get_char(), 0);
    EXPECT_EQ(ed->term.get_char(), code >> 8);
    EXPECT_EQ(ed->term.get_char(), code & 0xFF);
  }
}

TEST_F(Os2Keyboard, CharactersGivenByCodeComeAsText) {
  for (int ascii : {0xE1, 0xE0, 0x01, 0x0D}) {
    console->type_key(uint8_t(ascii), 0x00);
    EXPECT_EQ(ed->term.get_char(), 0) << int(ascii);
    EXPECT_EQ(ed->term.get_char(), KF_LITERAL >> 8);
    EXPECT_EQ(ed->term.get_char(), ascii);
  }
}

TEST_F(Os2Keyboard, TheRestOfASequenceComesBeforeTheNextKey) {
  console->type_key(0x00, 0x3C);  // F2
  console->type_key('y', 0x15);
  EXPECT_EQ(ed->term.get_char(), 0);
  EXPECT_EQ(ed->term.get_char(), 0x08);
  EXPECT_EQ(ed->term.get_char(), '2');
  EXPECT_EQ(ed->term.get_char(), 'y');
}

TEST_F(Os2Keyboard, TypeAheadPeeksWithoutTakingTheKey) {
  EXPECT_FALSE(os2_type_ahead());
  console->type_key('p', 0x19);
  EXPECT_TRUE(os2_type_ahead());
  EXPECT_EQ(ed->term.get_char(), 'p');
  EXPECT_FALSE(os2_type_ahead());
}

os2::USHORT keyboard_mask() {
  os2::KBDINFO info;
  os2::KbdGetStatus(&info, 0);
  return info.fsMask;
}

TEST_F(Os2Keyboard, KbdOpenSelectsRawInputWithoutEchoAndCloseRestores) {
  EXPECT_EQ(keyboard_mask() & (os2::KEYBOARD_ECHO_OFF | os2::KEYBOARD_BINARY_MODE),
            os2::KEYBOARD_ECHO_OFF | os2::KEYBOARD_BINARY_MODE);
  // Echo on and echo off are separate bits of the mask, as are the two input modes, so opening has
  // to clear one pair as well as set the other.
  EXPECT_EQ(keyboard_mask() & (os2::KEYBOARD_ECHO_ON | os2::KEYBOARD_ASCII_MODE), 0);
  ed->term.kbd_close();
  EXPECT_EQ(keyboard_mask() & (os2::KEYBOARD_ECHO_ON | os2::KEYBOARD_ASCII_MODE),
            os2::KEYBOARD_ECHO_ON | os2::KEYBOARD_ASCII_MODE);
}

}  // namespace
