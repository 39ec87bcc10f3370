/*
 * Drives the searches and checks the status, dot and message line they leave. Prompted searches
 * take their pattern from keys queued with test_type; hunts repeat the one in ed->search_pattern,
 * set by an earlier search or by remember(). load() goes first, as it also moves the dot to the
 * start of the text. Where a hunt depends on the command before it, next_command() must stand
 * between the two, since it hands on the flag that marks a search.
 */
#include <cstdint>
#include <string>

#include "command/command_loop.h"
#include "core/buffer.h"
#include "core/line.h"
#include "core/window.h"
#include "search/command_line_search.h"
#include "search/hunt_commands.h"
#include "tests/search/search_fixture.h"

// A forward search leaves the dot behind the match: two fills offsets 4 to 7 of the first line, so
// the dot ends at 7. The failed third hunt must leave it where it was.
TEST_F(SearchTest, ForwardSearchMovesPastEachMatchAcrossLines) {
  load("one two\nthree\nfour two");
  test_type("two\x1b");
  EXPECT_EQ(search_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 7));
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(2, 8));
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  EXPECT_EQ(message(), "Not found");
  EXPECT_EQ(dot(), Dot(2, 8));
}

TEST_F(SearchTest, PatternWithLineEndMatchesAcrossTheBreak) {
  load("one two\nthree\nfour two");
  test_type("two\rthree\x1b");  // Enter is part of the pattern: the terminator is Escape
  EXPECT_EQ(search_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(1, 5));
  EXPECT_STREQ(ed->match_text.get(), "two\rthree");

  put_dot(2, 8);
  test_type("e\rfour\x1b");
  EXPECT_EQ(search_reverse(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(1, 4));
}

TEST_F(SearchTest, ReverseSearchStopsAtMatchStartsAndAtTheTop) {
  load("one two\nthree\nfour two");
  put_dot(2, 8);
  test_type("two\x1b");
  EXPECT_EQ(search_reverse(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(2, 5));
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 4));
  EXPECT_EQ(hunt_backward(FALSE, 1), FALSE);
  EXPECT_EQ(dot(), Dot(0, 4));
}

// Matches start at 0, 3, 6 and 9. Three forward end at 8; -2 then goes back over the starts 6 and
// 3; from 3, one forward ends at 5. Two matches are left after that, so a count of 5 fails.
TEST_F(SearchTest, CountsAndNegativeArgumentsTurnDirection) {
  load("ab ab ab ab");
  remember("ab");
  EXPECT_EQ(hunt_forward(TRUE, 3), TRUE);
  EXPECT_EQ(dot(), Dot(0, 8));
  EXPECT_EQ(hunt_forward(TRUE, -2), TRUE);  // back over two matches
  EXPECT_EQ(dot(), Dot(0, 3));
  EXPECT_EQ(hunt_forward(TRUE, 0), TRUE);  // zero counts as once
  EXPECT_EQ(dot(), Dot(0, 5));
  EXPECT_EQ(hunt_forward(TRUE, 5), FALSE);
  EXPECT_EQ(hunt_forward(TRUE, INT16_MIN), FALSE);  // has no opposite; ends all the same
}

TEST_F(SearchTest, CaseFoldingFollowsTheCodePageAndExactMode) {
  struct Case {
    const char* pattern;
    const char* text;
    bool exact;
    bool found;
  };
  const Case cases[] = {
      {"abc", "xx ABC", false, true},
      {"abc", "xx aBc", false, true},
      {"ABC", "xx abc", false, true},
      {"abc", "xx ABC", true, false},
      {"aBc", "xx aBc", true, true},
      {"\x84r", "xx \x8Er", false, true},   // a-umlaut finds A-umlaut
      {"\x8E", "xx \x84", false, true},     // and the other way round
      {"\x84", "xx \x8E", true, false},
      {"\x87", "xx \x80", false, true},     // c-cedilla, C-cedilla
      {"\x83", "xx A", false, false},       // a-circumflex has no other case
      {"a_1", "xx A_1", false, true},
  };
  for (const Case& c : cases) {
    // load() appends its lines and only adds mode bits, so without a new editor a row would see
    // the text and MD_EXACT of earlier ones.
    start_test_editor();
    load(c.text, c.exact ? MD_EXACT : 0);
    remember(c.pattern);
    EXPECT_EQ(hunt_forward(FALSE, 1), c.found ? TRUE : FALSE) << c.pattern << " in " << c.text;
  }
}

TEST_F(SearchTest, SearchPointOneRepeatedHuntsVisitEveryMatchStart) {
  load("ab ab ab ab");
  // With 1 a forward hunt stops at the match start. The next would find the same match again if
  // CF_SEARCH from the command before did not make it step past the dot. From 3, a count of 2
  // therefore passes 6 and lands on 9.
  ed->searchpnt = 1;
  remember("ab");
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 0));
  next_command();
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 3));
  next_command();
  EXPECT_EQ(hunt_forward(TRUE, 2), TRUE);  // passes the match at the dot
  EXPECT_EQ(dot(), Dot(0, 9));
}

TEST_F(SearchTest, SearchPointOneCountsTheDotOnlyAfterASearch) {
  load("ab ab ab");
  ed->searchpnt = 1;
  remember("ab");
  // The dot already stands on a match start. It is accepted here, whereas after a search the same
  // hunt would go on to 6.
  put_dot(0, 3);
  next_command();  // the command before was no search
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 3));
}

TEST_F(SearchTest, SearchPointTwoLeavesBackwardHuntsAfterTheMatch) {
  load("ab ab ab");
  // With 2 a backward hunt ends behind its match, which gives the dots 8, 5 and 2. The first hunt
  // accepts the match ending at the dot; the later ones, coming after a search, skip it.
  ed->searchpnt = 2;
  remember("ab");
  put_dot(0, 8);
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 8));
  next_command();
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 5));
  next_command();
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 2));
  // Forward hunts are not affected by 2.
  next_command();
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 5));
}

TEST_F(SearchTest, EmptyReplyReusesTheOldPatternOrFails) {
  load("one two two");
  test_type("\x1b");
  EXPECT_EQ(search_forward(FALSE, 1), FALSE);
  EXPECT_EQ(dot(), Dot(0, 0));

  remember("two");
  test_type("\x1b");
  EXPECT_EQ(search_forward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 7));
}

TEST_F(SearchTest, AbortedReplyKeepsTheOldPattern) {
  load("one two");
  remember("two");
  // The abort key \x07 comes before any terminator, so xyz must not replace the remembered two.
  test_type("xyz\x07");
  EXPECT_EQ(search_forward(FALSE, 1), ABORT);
  EXPECT_STREQ(ed->search_pattern, "two");
  EXPECT_EQ(dot(), Dot(0, 0));
}

TEST_F(SearchTest, HuntWithoutPatternSaysSo) {
  load("text");
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  EXPECT_EQ(message(), "No pattern set");
  EXPECT_EQ(hunt_backward(FALSE, 1), FALSE);
  EXPECT_EQ(message(), "No pattern set");
}

TEST_F(SearchTest, HuntsMarkThemselvesAsSearches) {
  load("text");
  remember("zzz");
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  EXPECT_TRUE(ed->this_command_flags & CF_SEARCH);
}

TEST_F(SearchTest, SearchFromTheEndOfTheBufferFindsNothing) {
  load("a\na");
  remember("a");
  // The header closes the ring of lines, so a dot on it is past the last line, where not even a
  // line end is left for \r to match.
  ed->current_window->dot_line = ed->current_buffer->header;
  ed->current_window->dot_offset = 0;
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  remember("\r");
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  EXPECT_EQ(ed->current_window->dot_line, ed->current_buffer->header);
  // Backward from there the last line is the first one met.
  remember("a");
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(1, 0));
}

TEST_F(SearchTest, EmptyBufferHoldsNoMatch) {
  remember("a");
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  EXPECT_EQ(hunt_backward(FALSE, 1), FALSE);
}

TEST_F(SearchTest, PatternLongerThanTheTextIsNotFound) {
  load("ab\nc");
  remember("abcdefgh");
  EXPECT_EQ(hunt_forward(FALSE, 1), FALSE);
  put_dot(1, 1);
  EXPECT_EQ(hunt_backward(FALSE, 1), FALSE);
}

TEST_F(SearchTest, PromptShowsTheOldPatternAndTheTerminator) {
  struct Case {
    const char* old_pattern;
    KeyCode terminator;
    const char* prompt;
  };
  const Case cases[] = {
      {"", KF_CONTROL | '[', "Search []<META>: "},
      {"a%b", KF_CONTROL | '[', "Search [a%b]<META>: "},
      {"a\tb", KF_CONTROL | '[', "Search [a^Ib]<META>: "},
      {"x\ry", KF_CONTROL | 'M', "Search [x<NL>y]<NL>: "},
      {"q", KF_CONTROL | 'S', "Search [q]<^S>: "},
  };
  for (const Case& c : cases) {
    start_test_editor();
    load("text");
    remember(c.old_pattern);
    ed->sterm = c.terminator;
    moments.clear();
    record_moments();
    // No keys are queued: the prompt is noted at the first key read, and the test terminal's
    // closing ^G then ends the search.
    search_forward(FALSE, 1);
    ASSERT_FALSE(moments.empty());
    EXPECT_EQ(moments[0].message, c.prompt);
  }
}

// A long old pattern is cut with a dollar at 64 places, or where the
// screen is narrower, so that the reply keeps 16 columns and what is
// typed shows.
TEST_F(SearchTest, PromptCutsALongPatternWithADollarLeavingRoomForTheReply) {
  // On 80 columns, 8 characters of "Search [", 43 x's and 10 of "$]<META>: " make a prompt of 61,
  // which leaves 19 for the reply.
  const struct {
    int cols, shown;
  } cases[] = {{132, 61}, {80, 43}};
  for (const auto& c : cases) {
    start_test_editor(25, c.cols);
    load("text");
    remember(std::string(100, 'x').c_str());
    moments.clear();
    record_moments();
    test_type("abc\x1b");
    search_forward(FALSE, 1);
    // One moment per key, noted before the key is read: the fourth, at Escape, is the first to
    // show all of abc.
    ASSERT_EQ(moments.size(), 4u) << c.cols;
    const std::string prompt = "Search [" + std::string(size_t(c.shown), 'x') + "$]<META>: ";
    EXPECT_EQ(moments[0].message, prompt) << c.cols;
    EXPECT_EQ(moments[3].message, prompt + "abc") << c.cols;
  }
}

TEST_F(SearchTest, CommandLineSearchTakesAtMost127Characters) {
  load("one\ntwo three");
  EXPECT_EQ(command_line_search("three"), TRUE);
  EXPECT_EQ(dot(), Dot(1, 9));
  EXPECT_STREQ(ed->search_pattern, "three");

  EXPECT_EQ(command_line_search(std::string(200, 'x').c_str()), FALSE);
  EXPECT_EQ(std::string(ed->search_pattern), std::string(127, 'x'));
  EXPECT_EQ(message(), "Not found");
}
