#include <gtest/gtest.h>

#include <string>

#include "command/command_loop.h"
#include "command/key_names.h"
#include "command/keyboard_macro.h"
#include "command/prompt.h"
#include "tests/support/test_editor.h"

namespace {

// What the drivers send for text (a paste, a character with no key of its
// own): each byte as the sequence 0, the KF_LITERAL flag byte, the byte.
std::string as_text(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += std::string{'\0', char(KF_LITERAL >> 8), c};
  return out;
}

const std::string QUIT = "\x1b" "0\x18\x03";

class TextInput : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
  int run(const std::string& keys) {
    test_type(keys + QUIT);
    int status = command_loop();
    EXPECT_FALSE(test_screen().starved) << "the loop read past the keys";
    return status;
  }
};

TEST_F(TextInput, ReadKeyKeepsTheCharacterOfText) {
  test_type(as_text("\x01\xe0\x7f"));
  EXPECT_EQ(read_key(), KF_LITERAL | 0x01);
  EXPECT_EQ(read_key(), KF_LITERAL | 0xE0);
  EXPECT_EQ(read_key(), KF_LITERAL | 0x7F);
  EXPECT_EQ(key_to_char(KF_LITERAL | 0x01), 0x01);
}

// Control bytes in text are characters, never commands: a paste holding
// ^X^W, ^X^C y or ^G does not write, quit or abort.
TEST_F(TextInput, TextInsertsEveryByteAndRunsNoCommand) {
  EXPECT_EQ(run(as_text("a\x18\x17" "b\x18\x03y\x07\t\x1b\xe0\x01")), 0);
  EXPECT_EQ(buffer_text(), "a\x18\x17" "b\x18\x03y\x07\t\x1b\xe0\x01");
  EXPECT_EQ(test_screen().beeps, 0);
}

TEST_F(TextInput, CarriageReturnInTextBreaksTheLine) {
  run(as_text("one\rtwo\r"));
  EXPECT_EQ(buffer_text(), "one\ntwo\n");
}

// ESC typed just before a paste is no prefix to its first character.
TEST_F(TextInput, TextAfterAPrefixKeyIsStillText) {
  run("\x1b" + as_text("\x18") + "\x18" + as_text("x"));
  EXPECT_EQ(buffer_text(), "\x18x");
}

TEST_F(TextInput, ViewModeRefusesText) {
  ed->current_buffer->modes |= MD_VIEW;
  run(as_text("a"));
  EXPECT_EQ(buffer_text(), "");
  EXPECT_EQ(test_screen().beeps, 1);
}

TEST_F(TextInput, KeyboardMacroRecordsTextAsText) {
  run("\x18(" + as_text("\x18\x03") + "\x18)" + "\x18" "e");
  EXPECT_EQ(buffer_text(), "\x18\x03\x18\x03");
}

// In a reply, text is taken as a quoted key is: the abort key, delete, ^U
// and the terminator are characters of the reply.
TEST_F(TextInput, TextGoesIntoARepliesAsItIs) {
  char reply[80];
  test_type(as_text("a\x07\x7f\x15\r") + "\r");
  EXPECT_EQ(read_plain_reply("R: ", reply, sizeof reply), TRUE);
  EXPECT_STREQ(reply, "a\x07\x7f\x15\r");
  EXPECT_STREQ(ed->last_message, "R: a^G^?^U<NL>");
}

// A name takes text, spaces included, but no control characters; a space in
// text does not complete.
TEST_F(TextInput, TextInANameReplyIsItsCharactersOnly) {
  test_type(as_text("exi t\x18") + "\r");
  EXPECT_STREQ(read_reply_with_completion(": ", nullptr, COMPLETE_COMMAND, 128), "exi t");
  EXPECT_EQ(test_screen().beeps, 1);
}

TEST_F(TextInput, TextAnswersNoQuestion) {
  test_type(as_text("y"));
  EXPECT_EQ(ask_yes_no("Modified buffers exist. Leave anyway"), FALSE);
}

// Incremental search takes text as pattern: ^S in a paste does not search
// on, and ESC in it does not end the search.
TEST_F(TextInput, IncrementalSearchTakesTextAsPattern) {
  run("x" + as_text("\x13\x1b") + "y\x01" + "\x18s" + as_text("\x13\x1b") + "\x1b");
  EXPECT_STREQ(ed->search_pattern, "\x13\x1b");
  EXPECT_EQ(ed->current_window->dot_offset, 3);
}

}  // namespace
