/*
 * Takes MAGIC patterns through compiling and hunting and checks the match text, the groups and the
 * dot. first_match does the whole sequence for one pattern and text; tests that hunt backward,
 * repeat a hunt or look at errors go through the steps themselves. remember only stores the
 * pattern, so it must be followed by compile_magic_pattern or be left to the hunt, which compiles
 * when needed. Line ends show up as "\r" in the match text.
 */
#include <string>

#include "core/buffer.h"
#include "core/window.h"
#include "search/hunt_commands.h"
#include "search/magic_pattern.h"
#include "search/saved_match.h"
#include "tests/search/search_fixture.h"

namespace {

// The MAGIC pattern compiled as typing it would, then one forward hunt from
// the start of the text. The match text, or "(none)".
std::string first_match(SearchTest& t, const char* pattern, const std::string& text,
                        uint16_t modes = 0) {
  // Tests call this many times in a row, and a fresh editor keeps the text, dot and compiled
  // pattern of one call out of the next.
  start_test_editor();
  t.load(text, MD_MAGIC | modes);
  t.remember(pattern);
  if (compile_magic_pattern() != TRUE) return "(compile failed)";
  if (hunt_forward(FALSE, 1) != TRUE) return "(none)";
  return saved_match_text();
}

}  // namespace

// The earliest place in the text that can match wins, and from there a closure takes as much as
// the rest of the pattern allows: "a.*b" in "axbxbx" runs to the second b and leaves the dot at 5.
TEST_F(SearchTest, MagicPatternsMatchTheFirstLongestCandidate) {
  struct Case {
    const char* pattern;
    const char* text;
    const char* match;
    Dot dot;  // after the match
  };
  // In "[a-c-e]+" the c ends one range and starts the next, so the class holds a to e. In "a**"
  // the first star is the closure and the second a character, so "a**b" yields "a*".
  const Case cases[] = {
      {"a*b", "b", "b", {0, 1}},
      {"a*b", "xaby", "ab", {0, 3}},
      {"a*b", "aaab", "aaab", {0, 4}},
      {"a+b", "b", "(none)", {0, 0}},
      {"a+b", "xaab", "aab", {0, 4}},
      {"colou?r", "color", "color", {0, 5}},
      {"colou?r", "colour", "colour", {0, 6}},
      {"^abc", "xabc", "(none)", {0, 0}},
      {"^abc", "xabc\nabc", "abc", {1, 3}},
      {"abc$", "abcd", "(none)", {0, 0}},
      {"abc$", "abcd\nxabc", "abc", {1, 4}},
      {"^$", "x\n\ny", "", {1, 0}},
      {"a.c", "a\nc", "(none)", {0, 0}},
      {"a.c", "xabc", "abc", {0, 4}},
      {"[^x]", "x\ny", "\r", {1, 0}},      // a negated class takes a line end
      {"x[^a]*", "xbc\nd", "xbc\rd", {1, 1}},  // and runs up to the buffer's end, not around it
      {"[a-cx]+", "dabcxe", "abcx", {0, 5}},
      {"[c-a]+", "zc-az", "c-a", {0, 4}},  // a falling range is three characters
      {"[c-a]", "b", "(none)", {0, 0}},
      {"[\\]]", "a]", "]", {0, 2}},
      {"[a-a]+", "baab", "aa", {0, 3}},
      {"[-a]+", "x-a-", "-a-", {0, 4}},
      {"[a-c-e]+", "x-abcde", "abcde", {0, 7}},  // a range may start where one ended
      {"[a-]+", "xa-", "a-", {0, 3}},
      {"*a", "x*a", "*a", {0, 3}},            // a leading star is literal
      {"\\(a\\)*", "aa*", "a*", {0, 3}},      // so is one after a group end
      {"a**", "a**b", "a*", {0, 2}},          // the second star after a closure too
      {"a\\.c", "abc a.c", "a.c", {0, 7}},
      {"a\\", "xa\\", "a\\", {0, 3}},         // a trailing backslash is literal
      {"a.*b", "axbxbx", "axbxb", {0, 5}},
      {"a.*b.*c", "a1b2c3c", "a1b2c3c", {0, 7}},
      {"x*", "abc", "", {0, 0}},
      {"[A-C]+", "xabc", "abc", {0, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(first_match(*this, c.pattern, c.text), c.match) << c.pattern << " in " << c.text;
    // Without a match the dot is not compared, so the {0, 0} in those rows claims nothing.
    if (std::string(c.match) != "(none)") {
      EXPECT_EQ(dot(), c.dot) << c.pattern << " in " << c.text;
    }
  }
}

TEST_F(SearchTest, MagicClassesFoldCaseOutsideExactMode) {
  EXPECT_EQ(first_match(*this, "[A-C]+", "xabc", MD_EXACT), "(none)");
  // Folding also applies to what a class excludes: outside exact mode "[^a]" rejects "A" as well.
  EXPECT_EQ(first_match(*this, "[^a]", "A"), "(none)");
  EXPECT_EQ(first_match(*this, "[^a]", "A", MD_EXACT), "A");
  // Folding reaches beyond ASCII: \x84 finds \x8E both as a single character and inside a class.
  EXPECT_EQ(first_match(*this, "\\(\x84\\)", "x\x8E"), "\x8E");
  EXPECT_EQ(first_match(*this, "[\x84]", "x\x8E"), "\x8E");
  EXPECT_EQ(first_match(*this, "a.C", "AbC", MD_EXACT), "(none)");
}

TEST_F(SearchTest, GroupsKeepWhatEachMatchedInBothDirections) {
  EXPECT_EQ(first_match(*this, "\\(ab\\)\\(cd\\)", "xabcd"), "abcd");
  EXPECT_STREQ(saved_group_text(1), "ab");
  EXPECT_STREQ(saved_group_text(2), "cd");

  EXPECT_EQ(first_match(*this, "\\(a\\(b*\\)c\\)", "xabbc"), "abbc");
  // Groups are numbered by their opening parenthesis, so the outer one is 1 and the inner one 2,
  // though the inner one ends first.
  EXPECT_STREQ(saved_group_text(1), "abbc");
  EXPECT_STREQ(saved_group_text(2), "bb");

  EXPECT_EQ(first_match(*this, "\\(a*\\)\\(a\\)", "aaa"), "aaa");
  EXPECT_STREQ(saved_group_text(1), "aa");  // the closure gives back what the rest needs
  EXPECT_STREQ(saved_group_text(2), "a");

  start_test_editor();
  load("xabcd yabcd", MD_MAGIC);
  put_dot(0, 11);
  remember("\\(ab\\)\\(c*\\)d");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  // The hunt goes backward, but match and groups are still saved in reading order.
  EXPECT_EQ(dot(), Dot(0, 7));
  EXPECT_STREQ(saved_match_text(), "abcd");
  EXPECT_STREQ(saved_group_text(1), "ab");
  EXPECT_STREQ(saved_group_text(2), "c");
}

TEST_F(SearchTest, BackwardMagicHuntsFindEarlierMatchesGreedily) {
  load("ab aab", MD_MAGIC);
  put_dot(0, 6);
  remember("a*b");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 3));
  // The nearest start would be the bare b at 5. The backward hunt instead extends the closure to
  // the left over both a's and starts at 3.
  EXPECT_STREQ(saved_match_text(), "aab");
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 0));
  EXPECT_EQ(hunt_backward(FALSE, 1), FALSE);

  // A negated class runs back over line ends, but not past the top.
  start_test_editor();
  load("ab\ncd", MD_MAGIC);
  put_dot(1, 2);
  remember("[^x]*d");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 0));
  // The closure goes from the c over the line end to the first character of the buffer and stops
  // there.
  EXPECT_STREQ(saved_match_text(), "ab\rcd");
}

TEST_F(SearchTest, MagicCompileErrorsLeaveNothingCompiled) {
  struct Case {
    const char* pattern;
    const char* message;
  };
  // A "]" directly after "[" or "[^" closes the class, which is then empty. In "[a\\]" the
  // backslash makes the bracket a member, so nothing closes the class. The last row has ten
  // groups, one more than allowed.
  const Case cases[] = {
      {"[]abc]", "%No characters in character class"},
      {"x[^]", "%No characters in character class"},
      {"[abc", "%Character class not ended"},
      {"[a\\]", "%Character class not ended"},
      {"\\(ab", "Group not ended"},
      {"\\(a\\(b\\)", "Group not ended"},
      {"\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)", "Too many groups"},
  };
  for (const Case& c : cases) {
    start_test_editor();
    load("abc", MD_MAGIC);
    remember(c.pattern);
    EXPECT_EQ(compile_magic_pattern(), FALSE) << c.pattern;
    EXPECT_EQ(message(), c.message) << c.pattern;
    // Both the pattern and its class bitmaps must be empty, or a later hunt could run on half a
    // pattern.
    EXPECT_TRUE(ed->magic_pattern.empty());
    EXPECT_TRUE(ed->class_bitmaps.empty());
    EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);  // the hunt compiles again and fails again
  }
  start_test_editor();
  load("aaaaaaaaa", MD_MAGIC);
  remember("\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)\\(a\\)");
  EXPECT_EQ(compile_magic_pattern(), TRUE);  // nine groups are allowed
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  // The highest group number can be read back as well, not just compiled.
  EXPECT_STREQ(saved_group_text(9), "a");
}

TEST_F(SearchTest, TypedMagicPatternIsCompiledByThePrompt) {
  load("one tw2o two", MD_MAGIC);
  // No compile call follows: the prompt does it when the reply ends. The dot in the pattern needs
  // a character between w and o, so "tw2o" matches and the later "two" could not.
  test_type("tw.o\x1b");
  EXPECT_EQ(search_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 8));
  EXPECT_TRUE(ed->pattern_is_magic);

  test_type("[x\x1b");
  EXPECT_EQ(search_forward(FALSE, 1), FALSE);
  // The compile error reaches the caller as a failed search with its message left standing.
  EXPECT_EQ(message(), "%Character class not ended");
}

TEST_F(SearchTest, PlainPatternInMagicModeStaysPlain) {
  EXPECT_EQ(first_match(*this, "abc", "xxabc"), "abc");
  // The buffer is in MAGIC mode, but the pattern has no special character and is handled as plain
  // text.
  EXPECT_FALSE(ed->pattern_is_magic);
  EXPECT_EQ(first_match(*this, "a\\bc", "xxabc"), "abc");  // any backslash makes it magic
  EXPECT_TRUE(ed->pattern_is_magic);
}

TEST_F(SearchTest, MagicModeTurnedOnLaterCompilesAtTheHunt) {
  // Loaded without MD_MAGIC, so remembering the pattern compiles nothing. Read as plain text "a."
  // does not occur here at all; the hunt can succeed only by compiling it first.
  load("a1 ab");
  remember("a.");
  EXPECT_TRUE(ed->magic_pattern.empty());
  ed->current_buffer->modes |= MD_MAGIC;
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 2));
}

TEST_F(SearchTest, ClosuresOverALongLineStayLinear) {
  std::string line(30000, 'a');
  // With no x in the line every attempt must fail. Trying each way to split 30000 characters among
  // three closures would take practically forever, so finishing at all is part of the check.
  EXPECT_EQ(first_match(*this, ".*.*.*x", line), "(none)");
  EXPECT_EQ(first_match(*this, ".*.*.*x", line + "x"), line + "x");
  // The star behind the group is literal, and the line holds neither a star nor a b.
  EXPECT_EQ(first_match(*this, "\\(a*\\)*a*b", line), "(none)");
}

TEST_F(SearchTest, RepeatedEmptyMatchesStillMoveOn) {
  load("abc", MD_MAGIC);
  remember("x*");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  EXPECT_EQ(hunt_forward(TRUE, 3), TRUE);
  // Empty matches do not move the dot by themselves. The first is at 0 and each repeat steps on
  // one character, so three of them end at 2.
  EXPECT_EQ(dot(), Dot(0, 2));
  EXPECT_EQ(hunt_forward(TRUE, 5), FALSE);  // the boundary ends the count
}

TEST_F(SearchTest, RecompilingFreesTheOldClasses) {
  load("abc", MD_MAGIC);
  remember("[ab][bc]");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  // One bitmap belongs to each class in the pattern. Compiling "[c]" afterwards must leave one and
  // not three.
  EXPECT_EQ(ed->class_bitmaps.size(), 2u);
  ASSERT_EQ(hunt_forward(FALSE, 1), TRUE);
  remember("[c]");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  EXPECT_EQ(ed->class_bitmaps.size(), 1u);
  clear_magic_pattern();
  EXPECT_TRUE(ed->class_bitmaps.empty());
  // The hunt above had saved a match; after compiling anew and clearing, its text is gone too.
  EXPECT_STREQ(saved_match_text(), "");
}
