#pragma once
// The terminal input cases both programs must pass, from the bytes a
// terminal sends to the editor's text: each edition's test program includes
// this file after defining EDITION, its own e2e::Edition.
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/e2e/e2e_session.h"

namespace terminal_input_cases {

const std::string ESC = "\x1b";  // a chunk of its own: the Escape key
const std::string LEFT = "\x1b[D", HOME = "\x1b[H", UP = "\x1b[A", PAGE_DOWN = "\x1b[6~";
const std::string END = "\x1b[F";
const std::string PASTE_START = "\x1b[200~", PASTE_END = "\x1b[201~";

// Leaves with status 0 whatever was changed: ESC 0 ^X^C typed slowly.
void leave(e2e::Session& session) { session.type(ESC).type("0").type("\x18\x03"); }

// ^S dog, then ESC ^X ^C arriving in one read: the search ends and the
// editor quits, with nothing typed into the pattern.
TEST(TerminalInput, EscapeAndControlKeysTogetherEndTheSearchAndQuit) {
  e2e::Session session(EDITION, 25, 80);
  session.type("\x13").type("dog").type("\x1b\x18\x03");
  EXPECT_EQ(session.run(), 0);
  EXPECT_FALSE(session.starved());
  EXPECT_STREQ(ed->search_pattern, "dog");
}

// ESC > in one write, what terminals send for Alt+>, is end-of-file.
TEST(TerminalInput, EscapeAndPunctuationTogetherRunTheMetaKey) {
  e2e::Session session(EDITION, 25, 80);
  session.type("one\rtwo\rthree").type("\x1b<").snapshot().type("\x1b>").snapshot();
  leave(session);
  EXPECT_EQ(session.run(), 0);
  ASSERT_FALSE(session.starved());
  EXPECT_EQ(session.snapshots()[0].cursor_row, 0);
  EXPECT_EQ(session.snapshots()[0].cursor_col, 0);
  EXPECT_EQ(session.snapshots()[1].cursor_row, 3);  // past the last line
  EXPECT_EQ(session.snapshots()[1].cursor_col, 0);
}

// Alt+x as a terminal sends it, ESC x in one write, has no Alt binding of
// its own and runs M-X: the command-name prompt comes up and runs what is
// named; describe-key names that command for Alt+X.
TEST(TerminalInput, AltXOpensTheCommandNamePrompt) {
  e2e::Session session(EDITION, 25, 80);
  session.type("one\rtwo").type("\x1bx").snapshot().type("beginning-of-file\r").snapshot();
  session.type("\x18?").type("\x1bX").snapshot();
  leave(session);
  EXPECT_EQ(session.run(), 0);
  ASSERT_FALSE(session.starved());
  EXPECT_EQ(session.snapshots()[0].rows[24], ": " + std::string(78, ' '));
  EXPECT_EQ(session.snapshots()[0].cursor_col, 2);
  EXPECT_EQ(session.snapshots()[1].cursor_row, 0);
  EXPECT_EQ(session.snapshots()[1].cursor_col, 0);
  const std::string described = ": describe-key A-X execute-named-command";
  EXPECT_EQ(session.snapshots()[2].rows[24], described + std::string(80 - described.size(), ' '));
}

// Keys in one write run before the screen has followed the dot: a command
// after them that counts from the window's top line (a page, a scroll by a
// line) still starts from the view that shows the dot. From the end of the
// text, Home and PageDown page from the start; from the start, End and ^X^N
// scroll the view of the end by a line.
TEST(TerminalInput, KeysTogetherMoveFromTheViewOfTheDot) {
  const struct {
    std::string first, together, top_row;
    int cursor_row;
  } cases[] = {
      {"", HOME + PAGE_DOWN, "line 21 ", 0},
      {HOME, END + "\x18\x0e", "line 51 ", 10},
  };
  for (const auto& c : cases) {
    e2e::Session session(EDITION, 25, 80);
    for (int i = 0; i < 60; ++i) session.type("line " + std::to_string(i) + "\r");
    if (!c.first.empty()) session.type(c.first);
    session.type(c.together).snapshot();
    leave(session);
    EXPECT_EQ(session.run(), 0);
    ASSERT_FALSE(session.starved());
    EXPECT_EQ(session.snapshots()[0].rows[0].substr(0, 8), c.top_row) << c.together;
    EXPECT_EQ(session.snapshots()[0].cursor_row, c.cursor_row) << c.together;
  }
}

// A paste holding ^X^W and ^X^C y neither writes a file nor quits: it is
// text, line ends included.
TEST(TerminalInput, PasteIsText) {
  e2e::Session session(EDITION, 25, 80);
  session.type(PASTE_START + "a\x18\x17" "b\r\n\x18\x03y\x1b[A\tz" + PASTE_END).snapshot();
  leave(session);
  EXPECT_EQ(session.run(), 0);
  ASSERT_FALSE(session.starved());
  EXPECT_EQ(buffer_text(), "a\x18\x17" "b\n\x18\x03y\x1b[A\tz");
  EXPECT_EQ(session.snapshots()[0].rows[24], std::string(80, ' '));  // no prompt came up
}

// Typed characters that code page 437 has go in as its bytes: the smiley is
// byte 1, not ^A; alpha is E0h, not the grey-key prefix. The euro sign is
// not in the code page and is refused with a beep.
TEST(TerminalInput, TypedCharactersAreTheirCodePageBytes) {
  e2e::Session session(EDITION, 25, 80);
  session.type("\xc3\xa9\xe2\x98\xba\xce\xb1\xe2\x82\xac\xe2\x94\x82");
  leave(session);
  EXPECT_EQ(session.run(), 0);
  ASSERT_FALSE(session.starved());
  EXPECT_EQ(buffer_text(), "\x82\x01\xe0\xb3");
  EXPECT_EQ(session.console().beeps(), 1);
}

// Cursor keys in a reply beep and leave it as it was.
TEST(TerminalInput, CursorKeysInAReplyAreRefused) {
  e2e::Session session(EDITION, 25, 80);
  session.type("\x13").type("bravo").type(LEFT).type(LEFT).type(HOME).type(UP).type(ESC);
  leave(session);
  EXPECT_EQ(session.run(), 0);
  ASSERT_FALSE(session.starved());
  EXPECT_STREQ(ed->search_pattern, "bravo");
  EXPECT_EQ(session.console().beeps(), 4);
}

}  // namespace terminal_input_cases
