#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/prompt.h"
#include "tests/support/test_editor.h"

namespace {

class Prompts : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

TEST_F(Prompts, YesNoTakesOneKey) {
  struct Case {
    const char* keys;
    int answer;
  };
  const Case cases[] = {{"y", TRUE}, {"Y", TRUE}, {"n", FALSE}, {"x", FALSE},
                        {"\x1bY", FALSE}, {"\x07", ABORT}, {"\x19", FALSE}};
  for (const Case& c : cases) {
    test_type(c.keys);
    EXPECT_EQ(ask_yes_no("Modified buffers exist. Leave anyway"), c.answer) << c.keys;
    EXPECT_STREQ(ed->last_message, "Modified buffers exist. Leave anyway [y/n]? ");
    EXPECT_FALSE(test_screen().starved);
  }
  EXPECT_EQ(test_screen().beeps, 0);
}

struct ReplyCase {
  const char* keys;
  int size;
  int status;
  const char* reply;
  const char* shown;  // the message line's text when the reply ended
};

TEST_F(Prompts, LineEditor) {
  // ^Q takes the next key literally, so a quoted Enter is stored as one byte and echoed as the
  // four columns <NL>; deleting it must remove all four. ^K ends the reply at once with TRUE and
  // empty text, while a bare Enter gives FALSE. Size counts the terminating zero: with 4, "abcdef"
  // is kept as "abc".
  const ReplyCase cases[] = {
      {"ab\x11\rc\r", 80, TRUE, "ab\rc", "R: ab<NL>c"},
      {"ab\x11\rc\x7f\x7f\r", 80, TRUE, "ab", "R: ab"},
      {"a\x01\x08" "b\r", 80, TRUE, "ab", "R: ab"},
      {"\x01\r", 80, TRUE, "\x01", "R: ^A"},
      {"\r", 80, FALSE, "", "R: "},
      {"abc\x0b", 80, TRUE, "", nullptr},
      {"abc\x15xy\r", 80, TRUE, "xy", "R: xy"},
      {"abcdef\r", 4, TRUE, "abc", "R: abc"},
      {"\x11\x07\x11\x0b\x11\x15\r", 80, TRUE, "\x07\x0b\x15", "R: ^G^K^U"},
  };
  for (const ReplyCase& c : cases) {
    // The old contents show that an empty reply is really written to the buffer.
    char reply[80] = "junk";
    test_type(c.keys);
    EXPECT_EQ(read_reply("R: ", reply, c.size, KeyCode(KF_CONTROL | 'M')), c.status) << c.keys;
    EXPECT_EQ(std::string(reply), c.reply) << c.keys;
    if (c.shown) {
      EXPECT_EQ(std::string(ed->last_message), c.shown) << c.keys;
    }
    EXPECT_FALSE(test_screen().starved) << c.keys;
  }
}

// Every key that changes the reply shows the change at once: ^U flushes
// like a typed character or a delete does.
TEST_F(Prompts, EraseAllFlushes) {
  auto flushes_for = [](const char* keys) {
    char reply[80];
    int before = test_screen().flushes;
    test_type(keys);
    read_plain_reply("R: ", reply, sizeof reply);
    return test_screen().flushes - before;
  };
  // Subtracting the run without the erase key cancels the flushes of the prompt, the "a" and
  // Enter.
  EXPECT_EQ(flushes_for("a\x15\r") - flushes_for("a\r"), 1);
  EXPECT_EQ(flushes_for("a\x7f\r") - flushes_for("a\r"), 1);
}

TEST_F(Prompts, AbortEndsTheReply) {
  char reply[80];
  test_type("abc\x07");
  EXPECT_EQ(read_plain_reply("R: ", reply, sizeof reply), ABORT);
  // Here the abort notice replaces the prompt and beeps, whereas ask_yes_no returns ABORT with its
  // question still showing and no beep.
  EXPECT_STREQ(ed->last_message, "[Aborted]");
  EXPECT_EQ(test_screen().beeps, 1);
}

TEST_F(Prompts, CallersTerminatorLetsEnterIntoTheReply) {
  char reply[80];
  test_type("a\rb\x1b");
  EXPECT_EQ(read_reply_until("R: ", reply, sizeof reply, ed->sterm), TRUE);
  EXPECT_STREQ(reply, "a\rb");
}

TEST_F(Prompts, EchoCountsColumnsWithoutWritingWhenDisinpIsOff) {
  char reply[80];
  ed->disinp = false;
  test_type("ab\r");
  EXPECT_EQ(read_plain_reply("R: ", reply, sizeof reply), TRUE);
  EXPECT_STREQ(reply, "ab");
  EXPECT_STREQ(ed->last_message, "R: ");
}

TEST_F(Prompts, CommandNamesCompleteAsFarAsTheyAgree) {
  // Space completes. "e " is ambiguous and leaves the reply open for ^U to erase; "exi " has one
  // match and ends the reply without Enter. The literal is split because \x15 would otherwise take
  // the following "e" as a hex digit.
  test_type("e \x15" "exi ");
  EXPECT_STREQ(read_reply_with_completion(": ", nullptr, COMPLETE_COMMAND, 128), "exit-quenwick");
  EXPECT_EQ(test_screen().beeps, 0);
  // With no match, space beeps once and is not added to the reply.
  test_type("zz \r");
  EXPECT_STREQ(read_reply_with_completion(": ", nullptr, COMPLETE_COMMAND, 128), "zz");
  EXPECT_EQ(test_screen().beeps, 1);
}

// A name that is whole and also the start of another stays open.
TEST_F(Prompts, BufferNamesComplete) {
  buffer_find("alpha1", true, 0);
  buffer_find("alpha12", true, 0);
  buffer_find("beta", true, 0);
  test_type("a \r");
  EXPECT_STREQ(read_reply_with_completion("Use", nullptr, COMPLETE_BUFFER, 32), "alpha1");
  EXPECT_STREQ(ed->last_message, "Use: alpha1");
  test_type("b\t");
  EXPECT_EQ(prompt_buffer_name("Use", nullptr, false), buffer_find("beta", false, 0));
  test_type("\r");
  EXPECT_EQ(prompt_buffer_name("Use", "main", false), buffer_find("main", false, 0));
  EXPECT_STREQ(ed->last_message, "Use[main]: ");
  test_type("x\x07");
  EXPECT_EQ(read_reply_with_completion("Use", nullptr, COMPLETE_BUFFER, 32), nullptr);
  EXPECT_STREQ(ed->last_message, "[Aborted]");
}

// What the driver sends for a few keys that have no character.
const std::string LEFT("\0\x08" "d", 3), HOME("\0\x08" "a", 3), UP("\0\x08" "b", 3),
    F1("\0\x08" "1", 3), ALT_X("\0\x40" "X", 3), CLICK("\0\x10\x05\x02" "a", 5);

// ^S bravo then Left Left Home Up gave "bravoddab": such keys are refused.
TEST_F(Prompts, KeysWithoutACharacterAreRefusedWithABeep) {
  char reply[80];
  test_type("bravo" + LEFT + LEFT + HOME + UP + F1 + ALT_X + CLICK + "\x11" + LEFT + "!\r");
  EXPECT_EQ(read_plain_reply("R: ", reply, sizeof reply), TRUE);
  EXPECT_STREQ(reply, "bravo!");  // quoted or not
  EXPECT_EQ(test_screen().beeps, 8);
  test_type("abc" + LEFT + ALT_X + CLICK + "\r");
  EXPECT_STREQ(read_reply_with_completion("File", nullptr, COMPLETE_FILE, 80), "abc");
  EXPECT_EQ(test_screen().beeps, 11);
}

struct EchoMoment {
  std::string row;  // the message line
  int cursor_col;
};
std::vector<EchoMoment> echo_moments;
int (*plain_get_char)() = nullptr;

int get_char_noting_the_echo() {
  echo_moments.push_back({test_row(24), test_screen().cursor_col});
  return plain_get_char();
}

// Each time a key is read, the message line shows the end of the reply up
// to the cursor, which stays on the line; typing scrolls on by half the
// room, erasing everything in view scrolls back.
TEST_F(Prompts, LongReplyScrollsSidewaysKeepingTheEndAndTheCursorInView) {
  std::string typed;
  for (int i = 0; i < 150; ++i) typed += char(i % 7 == 6 ? 0x01 : 'a' + i % 26);
  test_type(typed + std::string(150, '\x7f') + "\r");
  echo_moments.clear();
  plain_get_char = ed->term.get_char;
  ed->term.get_char = get_char_noting_the_echo;
  char reply[200];
  EXPECT_EQ(read_plain_reply("R: ", reply, sizeof reply), FALSE);
  ASSERT_EQ(echo_moments.size(), 301u);
  for (size_t k = 0; k < echo_moments.size(); ++k) {
    const size_t length = k <= 150 ? k : 300 - k;
    std::string echo;
    for (char c : typed.substr(0, length)) echo += c == 0x01 ? std::string("^A") : std::string(1, c);
    const EchoMoment& m = echo_moments[k];
    ASSERT_LE(m.cursor_col, 79) << k;
    ASSERT_GE(m.cursor_col, 3) << k;
    const std::string in_view = m.row.substr(3, size_t(m.cursor_col - 3));
    EXPECT_TRUE(echo.ends_with(in_view)) << k << ": " << in_view;
    EXPECT_EQ(in_view.empty(), echo.empty()) << k;
    EXPECT_EQ(m.row.substr(size_t(m.cursor_col)), std::string(size_t(80 - m.cursor_col), ' ')) << k;
  }
  // The reply fills the room (76 columns) before the first scroll: 67
  // characters, nine of them ^A. One more, and the end shown takes at most
  // half the room: 37 columns, as a ^A would make it 39.
  EXPECT_EQ(echo_moments[67].cursor_col, 79);
  EXPECT_EQ(echo_moments[67].row.substr(3, 5), "abcde");
  EXPECT_EQ(echo_moments[68].cursor_col, 3 + 37);
  EXPECT_EQ(echo_moments[150].row.substr(0, 3), "R: ");
}

TEST_F(Prompts, CompletionReplyStopsAtItsLimit) {
  // The limit of 5 includes the terminating zero, so four characters stay.
  test_type("abcdefgh\r");
  EXPECT_STREQ(read_reply_with_completion("B", nullptr, COMPLETE_BUFFER, 5), "abcd");
}

}  // namespace
