/*
 * Follows keys from the bytes of the terminal driver up to command keys. next_raw_key delivers
 * single keys and takes part in macro recording and playback, read_key joins a driver sequence
 * into one code, and read_command_key also folds prefix keys. The tests queue bytes first and then
 * read, checking the macro state kept in the editor.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/key_names.h"
#include "command/keyboard_macro.h"
#include "command/prompt.h"
#include "tests/support/test_editor.h"

namespace {

class KeyInput : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

TEST_F(KeyInput, DriverSequencesBecomeOneCode) {
  // A zero byte opens a special key, followed by a flag byte and a character: 0x08 and 0x50 make
  // FNP. With flag 0x10, the column and row come before the character.
  test_type_byte(0);
  test_type_byte(0x08);
  test_type_byte(0x50);
  EXPECT_EQ(read_key(), key("FNP"));
  test_type_byte(0);
  test_type_byte(0x10);
  test_type_byte(12);
  test_type_byte(5);
  test_type_byte(0x61);
  EXPECT_EQ(read_key(), 0x1061);
  EXPECT_EQ(ed->xpos, 12);
  EXPECT_EQ(ed->ypos, 5);
  test_type("\x01\x7f\x1b");
  EXPECT_EQ(read_key(), key("^A"));
  EXPECT_EQ(read_key(), key("^?"));
  EXPECT_EQ(read_key(), key("^["));
  // lastkey keeps the raw byte, although read_key returned the code for ^[.
  EXPECT_EQ(ed->lastkey, 0x1b);
}

TEST_F(KeyInput, PrefixKeysFoldIntoCommandKeys) {
  test_type("\x1bx\x18\x03\x18(\x1b\x01");
  EXPECT_EQ(read_command_key(), key("M-X"));
  EXPECT_EQ(read_command_key(), key("^X^C"));
  EXPECT_EQ(read_command_key(), key("^X("));
  EXPECT_EQ(read_command_key(), key("M-^A"));
}

TEST_F(KeyInput, CharacterConversions) {
  EXPECT_EQ(key_to_char(key("^A")), 1);
  EXPECT_EQ(key_to_char(key("^?")), 127);
  EXPECT_EQ(key_to_char(key("FNP")), 'P');
  // An Alt key has no character form and comes back unchanged.
  EXPECT_EQ(key_to_char(key("A-X")), key("A-X"));
  EXPECT_EQ(char_to_key(13), key("^M"));
  EXPECT_EQ(char_to_key(127), key("^?"));
  EXPECT_EQ(char_to_key('a'), 'a');
}

TEST_F(KeyInput, RecordingStopsWithABeepAt255Keys) {
  ASSERT_EQ(begin_macro(FALSE, 1), TRUE);
  std::string typed;
  // The characters run from '!' to 'z', so none is the zero byte that opens a driver sequence.
  for (int i = 0; i < 300; ++i) typed += char('!' + i % 90);
  test_type(typed);
  // All 300 keys still reach the caller; only the recording ends at 255.
  for (int i = 0; i < 300; ++i) EXPECT_EQ(next_raw_key(), KeyCode(typed[size_t(i)]));
  EXPECT_EQ(ed->kbd_macro_mode, KBD_STOP);
  EXPECT_EQ(test_screen().beeps, 1);
  ASSERT_EQ(ed->kbd_macro_end, 255);
  for (int i = 0; i < 255; ++i) ASSERT_EQ(ed->kbd_macro[i], KeyCode(typed[size_t(i)]));
}

TEST_F(KeyInput, PlaybackRepeatsThenReturnsToTheKeyboard) {
  begin_macro(FALSE, 1);
  test_type("ab");
  next_raw_key();
  next_raw_key();
  EXPECT_EQ(execute_macro(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%Macro already active");
  ASSERT_EQ(end_macro(FALSE, 1), TRUE);
  EXPECT_EQ(end_macro(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%Macro not active");

  // Two rounds of ab supply four keys, and the fifth read falls back to the typed z and ends
  // playback.
  ASSERT_EQ(execute_macro(TRUE, 2), TRUE);
  EXPECT_EQ(end_macro(FALSE, 1), TRUE);  // typed inside playback: nothing happens
  EXPECT_EQ(ed->kbd_macro_mode, KBD_PLAY);
  test_type("z");
  std::string keys;
  for (int i = 0; i < 5; ++i) keys += char(next_raw_key());
  EXPECT_EQ(keys, "ababz");
  EXPECT_EQ(ed->kbd_macro_mode, KBD_STOP);
  EXPECT_EQ(ed->lastkey, 'z');
}

// A key handed back by a listing was recorded when it was first read.
TEST_F(KeyInput, PushedBackKeyComesFirstAndOnlyOnce) {
  begin_macro(FALSE, 1);
  test_type("q");
  EXPECT_EQ(next_raw_key(), 'q');
  ed->pushed_back_key = 'q';
  ed->pushed_back_present = true;
  EXPECT_EQ(next_raw_key(), 'q');
  EXPECT_EQ(ed->kbd_macro_end, 1);
  test_type("r");
  EXPECT_EQ(next_raw_key(), 'r');
  EXPECT_EQ(ed->kbd_macro_end, 2);
}

}  // namespace
