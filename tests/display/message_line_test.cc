/*
 * Checks the message line in three places at once: the terminal's last row, the text kept in
 * `ed->last_message`, and the column counter `ed->term_col`. These differ on purpose for long
 * messages: the row shows 79 characters, the kept text holds 127, and the counter goes on past
 * both. Further tests cover the formatting directives, backspace, the discmd switch and the
 * colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/message_line.h"
#include "tests/display/screen_picture.h"
#include "tests/support/test_editor.h"

namespace {

struct MessageLineTest : ::testing::Test {
  void SetUp() override { start_test_editor(25, 80); }
  // Gives row 24 without its trailing blanks, so short messages compare directly, while test_row
  // gives all 80 cells.
  std::string shown() { return screen_rows(24, 1)[0]; }
};

struct DirectiveCase {
  const char* name;
  // A function rather than stored arguments, since each case passes its own number and types of
  // variable arguments.
  std::function<void()> write;
  const char* expected;
};

TEST_F(MessageLineTest, DirectivesShowAndAreKept) {
  // %d, %o and %x take a signed 16-bit value, so 0xFFFF prints as -1, and -32768 must print its
  // full magnitude, 100000 in octal and 8000 in hex. %f counts hundredths, so 5 becomes 0.05. An
  // unknown directive prints its own letter, and a lone percent sign at the end prints nothing.
  // Text put in by %s is not scanned for directives again.
  const DirectiveCase cases[] = {
      {"negative decimal", [] { ml_write("%d", -5); }, "-5"},
      {"hex upper case", [] { ml_write("%x", 255); }, "FF"},
      {"octal", [] { ml_write("%o", 8); }, "10"},
      {"long decimal", [] { ml_write("%D", int32_t(100000)); }, "100000"},
      {"long most negative", [] { ml_write("%D", INT32_MIN); }, "-2147483648"},
      {"hundredths", [] { ml_write("%f", 1234); }, "12.34"},
      {"small hundredths", [] { ml_write("%f", 5); }, "0.05"},
      {"percent sign", [] { ml_write("(%d%%)", 50); }, "(50%)"},
      {"hex is signed", [] { ml_write("%x", 0xFFFF); }, "-1"},
      {"decimal -32768", [] { ml_write("%d", -32768); }, "-32768"},
      {"octal -32768", [] { ml_write("%o", -32768); }, "-100000"},
      {"hex -32768", [] { ml_write("%x", -32768); }, "-8000"},
      {"zero", [] { ml_write("%d|%x|%o", 0, 0, 0); }, "0|0|0"},
      {"text argument stays literal", [] { ml_write("[%s]", "a%s.txt"); }, "[a%s.txt]"},
      {"no text", [] { ml_write("<%s>", static_cast<const char*>(nullptr)); }, "<>"},
      {"unknown directive", [] { ml_write("%q%"); }, "q%"},
      {"forced text has no arguments", [] { ml_force("100%% %d"); }, "100% d"},
  };
  for (const DirectiveCase& c : cases) {
    c.write();
    EXPECT_EQ(shown(), c.expected) << c.name;
    EXPECT_STREQ(ed->last_message, c.expected) << c.name;
    EXPECT_TRUE(ed->message_present) << c.name;
  }
}

TEST_F(MessageLineTest, NewMessageClearsTheLongerOldOne) {
  ml_write("a long first message");
  ml_write("short");
  EXPECT_EQ(shown(), "short");
}

TEST_F(MessageLineTest, LongMessageIsCutBeforeTheLastColumnButKeptWhole) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "0123456789";
  ml_write("%s", text.c_str());
  // The last column stays blank, so 79 of the 100 characters show, while the kept text and the
  // column counter cover all 100.
  EXPECT_EQ(test_row(24), text.substr(0, 79) + " ");
  EXPECT_EQ(std::string(ed->last_message), text);
  EXPECT_EQ(ed->term_col, 100);
}

TEST_F(MessageLineTest, LastMessageKeepsItsFirst127Characters) {
  std::string text(200, 'x');
  // Index 126 is the last one kept, so the different letter there shows that the cut falls neither
  // earlier nor later.
  text[126] = 'y';
  ml_write("%s", text.c_str());
  EXPECT_EQ(std::string(ed->last_message), text.substr(0, 127));
  EXPECT_EQ(ed->term_col, 200);
}

TEST_F(MessageLineTest, BackspaceTakesBackTheLastCharacter) {
  ml_write("abc");
  ml_out('\b');
  EXPECT_STREQ(ed->last_message, "ab");
  EXPECT_EQ(ed->term_col, 2);
  ml_write("");
  // On an empty message a backspace must leave the counter at 0 and not go below it.
  ml_out('\b');
  EXPECT_STREQ(ed->last_message, "");
  EXPECT_EQ(ed->term_col, 0);
}

TEST_F(MessageLineTest, BackspaceAfterAnOverlongMessageDropsAnUnstoredCharacter) {
  ml_write("%s", std::string(130, 'x').c_str());
  // Of the 130 characters 127 are stored. The first three backspaces take back characters 130, 129
  // and 128, which were never stored, and only the fourth shortens the kept text, to 126.
  ml_out('\b');
  ml_out('\b');
  EXPECT_EQ(std::string(ed->last_message), std::string(127, 'x'));
  ml_out('\b');
  ml_out('\b');
  EXPECT_EQ(std::string(ed->last_message), std::string(126, 'x'));
}

TEST_F(MessageLineTest, DiscmdOffHidesAllButForcedMessages) {
  ml_write("before");
  ed->discmd = false;
  ml_write("hidden");
  EXPECT_EQ(shown(), "before");
  // With discmd off a plain erase leaves the text and its present flag alone, but still moves the
  // cursor to the start of the message row.
  ml_erase();
  EXPECT_EQ(shown(), "before");
  EXPECT_TRUE(ed->message_present);
  EXPECT_EQ(test_screen().cursor_row, 24);
  EXPECT_EQ(test_screen().cursor_col, 0);
  ml_force("forced");
  EXPECT_EQ(shown(), "forced");
  ml_erase_forced();
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(ed->message_present);
  // The forced calls get through without leaving discmd switched on.
  EXPECT_FALSE(ed->discmd);
}

TEST_F(MessageLineTest, MessageIsWrittenInTheGlobalBackground) {
  ed->global_back = 1;
  ml_write("x");
  const TestCell& cell = test_screen().cells[24][0];
  EXPECT_EQ(cell.fore, 7);
  EXPECT_EQ(cell.back, 1);
  // Cells beyond the text take the background too, so the whole row has one colour.
  EXPECT_EQ(test_screen().cells[24][50].back, 1);
}

}  // namespace
