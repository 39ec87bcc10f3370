/*
 * Runs replace-string over whole texts and checks the resulting text, the count in the message and
 * the status. Pattern and replacement come from typed keys, each reply closed by Escape, and
 * replace_in does a complete run in a fresh editor. Tests that need a set dot, zero bytes or the
 * replies of an earlier run prepare the buffer and call replace_string themselves.
 */
#include <string>

#include "core/buffer.h"
#include "search/replace_commands.h"
#include "tests/search/search_fixture.h"

namespace {

// Runs replace-string on text with the typed pattern and replacement.
int replace_in(SearchTest& t, const std::string& text, const std::string& keys, uint16_t modes = 0,
               int f = FALSE, int16_t n = 1) {
  // load() adds to the buffer and to its modes, so each run needs an editor of its own.
  start_test_editor();
  t.load(text, modes);
  test_type(keys);
  return replace_string(f, n);
}

}  // namespace

TEST_F(SearchTest, ReplaceStringCountsItsSubstitutions) {
  struct Case {
    const char* text;
    // The literals are split after \x1b because a hex escape takes in the hex digits that follow:
    // written together, the b of the replacement would belong to the escape.
    const char* keys;  // pattern, Escape, replacement, Escape
    uint16_t modes;
    int f;
    int16_t n;
    const char* result;
    const char* message;
  };
  // With f FALSE, n does not limit the run; with f TRUE it does, and 0 replaces nothing. aXa
  // giving aaXaa shows that inserted text is not searched again. In MAGIC mode \1 on aab brings
  // back the group aa, and & the whole match.
  const Case cases[] = {
      {"aaa", "a\x1b" "b\x1b", 0, FALSE, 1, "bbb", "3 substitutions"},
      {"aaa", "a\x1b" "b\x1b", 0, TRUE, 2, "bba", "2 substitutions"},
      {"aaa", "a\x1b" "b\x1b", 0, TRUE, 0, "aaa", "0 substitutions"},
      {"aXa", "a\x1b" "aa\x1b", 0, FALSE, 1, "aaXaa", "2 substitutions"},
      {"The the THE", "the\x1b" "a\x1b", 0, FALSE, 1, "a a a", "3 substitutions"},
      {"The the THE", "the\x1b" "a\x1b", MD_EXACT, FALSE, 1, "The a THE", "1 substitutions"},
      {"ab\ncd\nab", "b\rc\x1b" "-\x1b", 0, FALSE, 1, "a-d\nab", "1 substitutions"},
      {"abc", "b\x1b" "x\ry\x1b", 0, FALSE, 1, "ax\nyc", "1 substitutions"},
      {"abc", "b\x1b\x1b", 0, FALSE, 1, "ac", "1 substitutions"},
      {"aab", "\\(a*\\)b\x1b" "[\\1]\x1b", MD_MAGIC, FALSE, 1, "[aa]", "1 substitutions"},
      {"aab", "\\(a*\\)b\x1b" "& &\x1b", MD_MAGIC, FALSE, 1, "aab aab", "1 substitutions"},
      {"ab", "b\x1b" "\\n\x1b", MD_MAGIC, FALSE, 1, "an", "1 substitutions"},
      {"ab", "b\x1b" "x\\\x1b", MD_MAGIC, FALSE, 1, "ax\\", "1 substitutions"},
      {"ab", "b\x1b" "&\x1b", 0, FALSE, 1, "a&", "1 substitutions"},  // plain outside MAGIC
      {"a1 b2", "\\([a-z]\\)\\([0-9]\\)\x1b" "\\2\\1\x1b", MD_MAGIC, FALSE, 1, "1a 2b",
       "2 substitutions"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replace_in(*this, c.text, c.keys, c.modes, c.f, c.n), TRUE) << c.text << " / " << c.keys;
    EXPECT_EQ(buffer_text(), c.result) << c.text << " / " << c.keys;
    EXPECT_EQ(message(), c.message) << c.text << " / " << c.keys;
  }
}

TEST_F(SearchTest, ReplaceStartsAtTheDotAndNeverWraps) {
  load("a a a");
  put_dot(0, 2);
  test_type("a\x1b" "b\x1b");
  EXPECT_EQ(replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "a b b");
  EXPECT_EQ(message(), "2 substitutions");
  EXPECT_EQ(dot(), Dot(0, 5));
}

TEST_F(SearchTest, EmptyMagicMatchIsReplacedOnceThenStops) {
  // x* matches the empty string at offset 0 and could go on doing so for ever, so the command
  // stops after one replacement and returns FALSE although the text has changed.
  EXPECT_EQ(replace_in(*this, "abc", "x*\x1by\x1b", MD_MAGIC), FALSE);
  EXPECT_EQ(buffer_text(), "yabc");
  EXPECT_EQ(message(), "Empty string replaced, stopping.");
}

TEST_F(SearchTest, PatternEndingInLineEndStopsOnTheLastLine) {
  // \r matches the end of the last line too, so za gives the third substitution.
  EXPECT_EQ(replace_in(*this, "xa\nya\nza", "a\r\x1b" "-\x1b"), TRUE);
  EXPECT_EQ(buffer_text(), "x-y-z-");
  EXPECT_EQ(message(), "3 substitutions");
  // Each replacement makes a new last line whose end matches again; the
  // rule is what ends this one.
  EXPECT_EQ(replace_in(*this, "a", "\r\x1b" "-\r\x1b"), TRUE);
  EXPECT_EQ(message(), "1 substitutions");
}

TEST_F(SearchTest, ReplaceRefusesViewModeAndNegativeCounts) {
  EXPECT_EQ(replace_in(*this, "aaa", "a\x1b" "b\x1b", MD_VIEW), FALSE);
  EXPECT_EQ(message(), "[Key illegal in VIEW mode]");
  EXPECT_EQ(buffer_text(), "aaa");

  EXPECT_EQ(replace_in(*this, "aaa", "a\x1b" "b\x1b", 0, TRUE, -1), FALSE);
  EXPECT_EQ(buffer_text(), "aaa");
  EXPECT_EQ(test_screen().input_next, 0u);  // asked nothing
}

TEST_F(SearchTest, ReplaceKeepsTheOldReplacementOnAnEmptyReply) {
  EXPECT_EQ(replace_in(*this, "ab", "b\x1b" "c\x1b"), TRUE);
  load("\nbb");
  put_dot(1, 0);
  test_type("\x1b\x1b");  // old pattern, old replacement
  EXPECT_EQ(replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ac\n\ncc");
}

TEST_F(SearchTest, AbortedReplacementReplyStopsTheCommand) {
  EXPECT_EQ(replace_in(*this, "ab", "b\x1b" "c\x07"), ABORT);
  EXPECT_EQ(buffer_text(), "ab");
}

TEST_F(SearchTest, SubstitutionCountIsNotCutTo16Bits) {
  std::string text = "a";
  // 40000 is above 32767, the most a signed 16-bit count holds; cut to that size it would show as
  // -25536.
  for (int i = 1; i < 40000; ++i) text += "\na";
  EXPECT_EQ(replace_in(*this, text, "a\x1b" "b\x1b"), TRUE);
  EXPECT_EQ(message(), "40000 substitutions");
}

TEST_F(SearchTest, MatchesHoldingZeroBytesAreCopiedWhole) {
  const std::string text("xa\0b", 4);
  struct Case {
    const char* keys;  // pattern, Escape, replacement, Escape
    std::string result;
  };
  const Case cases[] = {
      {"a.b\x1b" "[&]\x1b", std::string("x[a\0b]", 6)},
      {"a\\(.\\)b\x1b" "<\\1>\x1b", std::string("x<\0>", 4)},
  };
  for (const Case& c : cases) {
    start_test_editor();
    // load() would cut the text at the zero byte, so it is appended with its length, and the mode
    // and dot are set by hand.
    buffer_append_bytes(ed->current_buffer, text.data(), int(text.size()));
    ed->current_buffer->modes |= MD_MAGIC;
    put_dot(0, 0);
    test_type(c.keys);
    EXPECT_EQ(replace_string(FALSE, 1), TRUE) << c.keys;
    EXPECT_EQ(buffer_text(), c.result) << c.keys;
  }
}
