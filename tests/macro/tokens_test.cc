/*
 * Checks how a macro line is cut into tokens and how each kind of token gets its value. The first
 * three tests call next_token and token_kind directly and need no editor. The others evaluate
 * through value_of or macro_argument, which read from ed->current_line_rest and move it past what
 * they used. The last ones take values from outside the line: a typed reply and the lines of a
 * buffer.
 */
#include <cstring>
#include <string>

#include "core/line.h"
#include "core/window_commands.h"
#include "macro/tokens.h"
#include "macro/values.h"
#include "tests/macro/macro_fixture.h"

namespace {

using Tokens = MacroTest;

// The opening quote stays in the token because token_kind tells a string by it. An unquoted token
// takes one blank after it along, while a closing quote ends the token at once and leaves the
// blank in the rest. A tilde before a character without a special meaning gives that character.
TEST(NextToken, CutsAtBlanksKeepsOpeningQuotesAndEscapes) {
  struct Case {
    const char* line;
    const char* token;
    const char* rest;
  } cases[] = {
      {"  abc def", "abc", "def"},
      {"\tabc\t def", "abc", " def"},
      {"\"a b\" c", "\"a b", " c"},
      {"\"a~tb\"", "\"a\tb", ""},
      {"\"~~\"", "\"~", ""},
      {"\"say ~\"hi~\"\" x", "\"say \"hi\"", " x"},
      {"ab\"c d\"e f", "ab\"c d", "e f"},
      {"a~ b c", "a b", "c"},
      {"~n~r~l~t~b~f~q", "\r\r\n\t\b\fq", ""},
      {"end~", "end", ""},
      {"\"open quote", "\"open quote", ""},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    // The old content shows that an empty line still writes an empty token.
    char token[MACRO_VALUE_SIZE] = "junk";
    const char* rest = next_token(c.line, token, sizeof token);
    EXPECT_EQ(std::string(token), c.token) << c.line;
    EXPECT_EQ(std::string(rest), c.rest) << c.line;
  }
}

TEST(NextToken, KeepsSizeLessOneAndDropsTheRestOfTheToken) {
  char token[8];
  // The filler makes a write past the given size visible: size 5 holds four characters and the
  // terminator, so token[5] must still be x.
  std::memset(token, 'x', sizeof token);
  const char* rest = next_token("abcdefghijklmnop next", token, 5);
  EXPECT_STREQ(token, "abcd");
  EXPECT_STREQ(rest, "next");
  EXPECT_EQ(token[5], 'x');
  // An escape counts as one character, so size 3 holds the quote and one tab. The dropped part is
  // still read up to the closing quote, or it would turn up as the next token.
  rest = next_token("\"~t~t~t~t~t~t\" after", token, 3);
  EXPECT_STREQ(token, "\"\t");
  EXPECT_STREQ(rest, " after");
}

// Only a leading digit makes a literal, so "-5" has the kind of a command word. Its value is still
// its own text, as the next test shows.
TEST(TokenKind, ByTheFirstCharacter) {
  struct Case {
    const char* token;
    TokenKind kind;
  } cases[] = {
      {"", TK_NONE},          {"@x", TK_ARGUMENT}, {"#b", TK_BUFFER},    {"%v", TK_USER_VAR},
      {"$v", TK_ENV_VAR},     {"&add", TK_FUNCTION}, {"!if", TK_DIRECTIVE}, {"*l", TK_LABEL},
      {"0", TK_LITERAL},      {"9x", TK_LITERAL},  {"\"s", TK_STRING},   {"-5", TK_COMMAND},
      {"word", TK_COMMAND},
  };
  for (const Case& c : cases) EXPECT_EQ(token_kind(c.token), c.kind) << c.token;
}

TEST_F(Tokens, EachKindHasItsValue) {
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"", ""},          {"12ab", "12ab"}, {"-5", "-5"},         {"word", "word"},
      {"\"a b\"", "a b"}, {"!if", "<none>"}, {"*label", "<none>"}, {"$version", "3.11"},
      {"$nosuch", "ERROR"}, {"%unset", "ERROR"}, {"&nosuch", "ERROR"}, {"&add 1 2", "3"},
      {"#nosuch", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_of(c.line), c.value) << c.line;
}

TEST_F(Tokens, MacroArgumentAdvancesTheLineAndCutsToTheDestination) {
  ed->current_line_rest = "\"a long text\" &cat x y tail";
  char small[5];
  EXPECT_EQ(macro_argument(small, sizeof small), TRUE);
  EXPECT_STREQ(small, "a lo");
  char value[MACRO_VALUE_SIZE];
  EXPECT_EQ(macro_argument(value, sizeof value), TRUE);
  EXPECT_STREQ(value, "xy");
  EXPECT_STREQ(ed->current_line_rest, "tail");
  // A token without a value is consumed all the same.
  ed->current_line_rest = "!else next";
  EXPECT_EQ(macro_argument(value, sizeof value), FALSE);
  EXPECT_STREQ(ed->current_line_rest, "next");
}

TEST_F(Tokens, AValueIsAtMost127Characters) {
  std::string line = "\"" + std::string(300, 'v');
  EXPECT_EQ(value_of(line), std::string(126, 'v'));  // the quote counts in the token
  // The first text takes 120 of the 127 characters, which leaves room for 7 of the second.
  std::string joined = value_of("&cat " + std::string(120, 'a') + " " + std::string(120, 'b'));
  EXPECT_EQ(joined, std::string(120, 'a') + std::string(7, 'b'));
}

TEST_F(Tokens, NestingTooDeepHasNoValueInsteadOfOverflowingTheStack) {
  std::string line;
  for (int i = 0; i < 5000; ++i) line += "&add 1 ";
  line += "0";
  EXPECT_EQ(value_of(line), "<none>");
  std::string shallow;
  for (int i = 0; i < 100; ++i) shallow += "&add 1 ";
  EXPECT_EQ(value_of(shallow + "0"), "100");
  // The depth must return to 0 after the failed evaluation too, or later ones would have less room
  // to nest.
  EXPECT_EQ(ed->evaluation_depth, 0);
}

TEST_F(Tokens, AskingTakesAPlainReplyFromTheUserEvenWhenSilentAndInALine) {
  ed->discmd = false;
  ed->command_line_mode = true;
  test_type("typed\r");
  EXPECT_EQ(value_of("@\"Name: \" rest"), "typed");
  EXPECT_STREQ(ed->last_message, "Name: typed");
  EXPECT_FALSE(ed->discmd);
  EXPECT_TRUE(ed->command_line_mode);
  // An empty reply is a value; the ^G typed below cancels the question and leaves none.
  test_type("\r");
  EXPECT_EQ(value_of("@prompt"), "");
  test_type("abc\x07");
  EXPECT_EQ(value_of("@prompt"), "<none>");
}

TEST_F(Tokens, ABufferTokenReadsTheNamedBufferLineByLine) {
  Buffer* bp = buffer_find("data", true, 0);
  for (const char* text : {"first", "second"}) buffer_append_line(bp, text);
  bp->dot_line = bp->header->next;
  // No window shows this buffer, so reading starts at its own dot: offset 2 of "first" gives
  // "rst". Each read moves to the start of the next line, until the header marks the end.
  bp->dot_offset = 2;
  EXPECT_EQ(value_of("#data"), "rst");
  EXPECT_EQ(value_of("#\"data\""), "second");
  EXPECT_EQ(value_of("#data"), "<none>");
  EXPECT_EQ(bp->dot_line, bp->header);
}

// The position is that of the buffer's own window, which moves with each
// line read; the current window stays where it was.
TEST_F(Tokens, ABufferTokenUsesTheWindowShowingThatBuffer) {
  set_text("main text");
  Buffer* bp = buffer_find("data", true, 0);
  for (const char* text : {"one", "two", "three"}) buffer_append_line(bp, text);
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  Window* data_window = ed->current_window;
  buffer_switch(bp);
  data_window->dot_line = bp->header->next->next;
  data_window->dot_offset = 0;
  next_window(FALSE, 1);
  ASSERT_NE(ed->current_window, data_window);
  Line* main_dot = ed->current_window->dot_line;
  // Cleared so that WF_MOVE can only come from the read below.
  data_window->flags = 0;

  EXPECT_EQ(value_of("#data"), "two");
  EXPECT_EQ(data_window->dot_line, bp->header->prev);
  EXPECT_TRUE(data_window->flags & WF_MOVE);
  EXPECT_EQ(ed->current_window->dot_line, main_dot);
  EXPECT_EQ(value_of("#data"), "three");
  EXPECT_EQ(value_of("#data"), "<none>");
}

}  // namespace
