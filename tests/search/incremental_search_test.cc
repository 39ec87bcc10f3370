/*
 * Feeds scripted keys to the forward and reverse incremental searches and checks the dot, the
 * pattern, the message line and the beeps. The keys are queued with test_type before the command
 * runs, since the command reads them until something ends it. In these scripts \x1b finishes, \b
 * takes a key back, \x13 and \x12 hunt on forward and backward, \x07 aborts and \x11 quotes. After
 * record_moments each key read adds an entry, taken before that key acts, so moments[k] shows the
 * state after k keys.
 */
#include <string>

#include "command/bindings.h"
#include "command/command_state.h"
#include "command/prompt.h"
#include "core/buffer.h"
#include "edit/editing_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/magic_pattern.h"
#include "tests/search/search_fixture.h"

namespace {

// The length is given because the first byte is NUL; without it the string would end up empty.
const std::string SPECIAL_NEXT_LINE("\0\x08N", 3);  // the driver's sequence for FNN

class IncrementalSearchTest : public SearchTest {
 public:
  void SetUp() override {
    SearchTest::SetUp();
    // Bound after the base SetUp, so that it is laid over the bindings made there. The tests send
    // \b as the delete key.
    set_binding(KF_CONTROL | 'H', delete_previous_character, nullptr);
  }
};

}  // namespace

TEST_F(IncrementalSearchTest, EachCharacterExtendsTheMatch) {
  load("xabc abd");
  record_moments();
  test_type("abc\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  // Three letters and the closing key make four reads, so moments[3] already shows the finished
  // pattern.
  ASSERT_EQ(moments.size(), 4u);
  EXPECT_EQ(moments[0].message, "ISearch:  []<META>: ");
  EXPECT_EQ(moments[1].dot, Dot(0, 2));
  EXPECT_EQ(moments[2].dot, Dot(0, 3));
  EXPECT_EQ(moments[3].dot, Dot(0, 4));
  EXPECT_EQ(moments[3].message, "ISearch:  []<META>: abc");
  EXPECT_EQ(dot(), Dot(0, 4));
  EXPECT_STREQ(ed->search_pattern, "abc");
  EXPECT_FALSE(ed->message_present);
  EXPECT_EQ(test_row(24), std::string(80, ' '));
  EXPECT_EQ(beeps(), 0);
}

TEST_F(IncrementalSearchTest, ExtendingPastTheMatchSearchesFurther) {
  load("abx abd");
  // "ab" first matches at 0. The d does not fit the x there, so the search moves on to the "abd"
  // at 4 and leaves the dot behind it at 7.
  test_type("abd\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 7));
}

TEST_F(IncrementalSearchTest, FailureBeepsUntilTheDeleteKeyTakesItBack) {
  load("xabc");
  // The first \b drops q and the second drops z; the replay of "ab" then succeeds, and c extends
  // it to offset 4.
  test_type("abzq\b\bc\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(beeps(), 3);  // z fails, q is not even tried, z fails again in the replay
  EXPECT_EQ(dot(), Dot(0, 4));
  EXPECT_STREQ(ed->search_pattern, "abc");
}

TEST_F(IncrementalSearchTest, DeleteKeyReplaysTheSearchFromItsStart) {
  load("ab ab ab");
  record_moments();
  // The dot goes to 2, 5 and 8. The \b removes only the last hunt, and replaying "ab" and one hunt
  // ends at 5 with the pattern unchanged.
  test_type("ab\x13\x13\b\x1b");  // two more hunts, then take one back
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 5));
  EXPECT_EQ(moments.back().message, "ISearch:  []<META>: ab");
}

TEST_F(IncrementalSearchTest, DeleteKeyFirstEndsTheSearch) {
  load("abc");
  test_type("\b");
  // With no key to take back, the delete key counts as a normal end and not as a failure.
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 0));
}

TEST_F(IncrementalSearchTest, SearchKeyFirstReusesTheOldPattern) {
  load("xx bc bc");
  remember("bc");
  record_moments();
  // The first search key takes over "bc" and finds it at 3, leaving the dot at 5; the second one
  // hunts on to 8.
  test_type("\x13\x13\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 8));
  ASSERT_EQ(moments.size(), 3u);
  EXPECT_EQ(moments[0].message, "ISearch:  [bc]<META>: ");
  EXPECT_EQ(moments[1].message, "ISearch:  [bc]<META>: bc");
  EXPECT_EQ(moments[1].dot, Dot(0, 5));
}

TEST_F(IncrementalSearchTest, BackwardKeepsTheDotAtTheMatchStart) {
  load("abc abc");
  put_dot(0, 7);
  test_type("ab\x12\x1b");  // ^R turns to the next match back
  record_moments();
  EXPECT_EQ(reverse_incremental_search(FALSE, 1), TRUE);
  ASSERT_EQ(moments.size(), 4u);
  // Typing b keeps the match at 4, because a longer pattern is first tried where the shorter one
  // matched.
  EXPECT_EQ(moments[1].dot, Dot(0, 4));
  EXPECT_EQ(moments[2].dot, Dot(0, 4));
  EXPECT_EQ(dot(), Dot(0, 0));
}

TEST_F(IncrementalSearchTest, AbortKeyReturnsToTheStart) {
  load("abc abc");
  put_dot(0, 7);
  test_type("ab\x07");
  EXPECT_EQ(reverse_incremental_search(FALSE, 1), FALSE);
  EXPECT_EQ(dot(), Dot(0, 6));  // one left of where the command began
  EXPECT_EQ(message(), "[search failed]");

  put_dot(0, 0);
  test_type("bc\x07");
  EXPECT_EQ(incremental_search(FALSE, 1), FALSE);
  // The forward search had moved the dot to 3; the abort puts it back exactly, without the step to
  // the left seen above.
  EXPECT_EQ(dot(), Dot(0, 0));
}

TEST_F(IncrementalSearchTest, OtherCommandKeyEndsAndComesBackWhole) {
  load("abc\nabc");
  test_type("bc" + SPECIAL_NEXT_LINE);
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 3));
  ASSERT_TRUE(ed->pushed_back_present);
  // The three bytes come back as one key code, so the key can still be carried out as a command
  // after the search.
  EXPECT_EQ(next_raw_key(), KeyCode(KF_SPECIAL | 'N'));
}

TEST_F(IncrementalSearchTest, TabAndEnterJoinThePatternAndEchoByName) {
  load("a\tb\nc");
  record_moments();
  test_type("\tb\rc\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(1, 1));
  EXPECT_EQ(moments.back().message, "ISearch:  []<META>: <TAB>b<NL>c");
}

TEST_F(IncrementalSearchTest, QuoteKeyAddsTheNextKeyAsItIs) {
  load("a\x13z");
  // Without the quote key in front, \x13 would be taken as a request to hunt on.
  test_type("\x11\x13z\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 3));
  EXPECT_STREQ(ed->search_pattern, "\x13z");
}

TEST_F(IncrementalSearchTest, TooLongPatternGivesTheOldOneBack) {
  load(std::string(200, 'a'));
  remember("old");
  // 127 characters fit and the 128th is one too many. The search fails without an ending key: the
  // old pattern returns, but the dot stays where the 127 characters matched.
  test_type(std::string(128, 'a'));
  EXPECT_EQ(incremental_search(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->search_pattern, "old");
  EXPECT_EQ(dot(), Dot(0, 127));
  EXPECT_EQ(message(), "[search failed]");
}

TEST_F(IncrementalSearchTest, KeyHistoryFullEndsTheSearch) {
  load("ab ab");
  std::string keys = "ab";
  // Only the first of these hunts finds another match, yet the failing ones fill the history as
  // well.
  keys += std::string(300, '\x13');
  test_type(keys);
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(ed->key_history_count, 255);
  EXPECT_FALSE(test_screen().starved);  // ended before running out of keys
}

// A pattern longer than the room after the prompt scrolls sideways as a
// reply does: each time a key is read the message line ends with the end of
// the pattern typed, and the line's last column stays free.
TEST_F(IncrementalSearchTest, LongPatternEchoScrollsSideways) {
  std::string pattern;
  for (int i = 0; i < 100; ++i) pattern += i == 50 ? '\t' : char('a' + i % 26);
  load(pattern);
  record_moments();
  test_type(pattern + "\b\b\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 98));
  const std::string prompt = "ISearch:  []<META>: ";
  // 100 characters, two deletions and the closing key.
  ASSERT_EQ(moments.size(), 103u);
  for (size_t k = 0; k < moments.size(); ++k) {
    // Up to 100 the pattern grows by one with each key; then moments 101 and 102 show 99 and 98
    // characters.
    const size_t length = k <= 100 ? k : 200 - k;
    std::string echo;
    for (char c : pattern.substr(0, length)) echo += c == '\t' ? std::string("<TAB>") : std::string(1, c);
    const std::string& message = moments[k].message;
    ASSERT_TRUE(message.starts_with(prompt)) << k << ": " << message;
    // The prompt takes 20 of the 79 usable columns, so an echo longer than 59 has to scroll.
    ASSERT_LE(message.size(), 79u) << k;
    const std::string in_view = message.substr(prompt.size());
    EXPECT_TRUE(echo.ends_with(in_view)) << k << ": " << in_view;
    // An empty view would pass the suffix check at any time, so it is allowed only while nothing
    // is typed.
    EXPECT_EQ(in_view.empty(), echo.empty()) << k;
  }
}

// A long old pattern in the prompt gives way, so that what is typed shows.
TEST_F(IncrementalSearchTest, LongOldPatternLeavesRoomForTheEcho) {
  load("xab");
  remember(std::string(100, 'x').c_str());
  record_moments();
  test_type("ab\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  ASSERT_EQ(moments.size(), 3u);
  // The old pattern is cut to 40 characters and a "$". That makes a prompt of 61 columns and
  // leaves 18 for the echo.
  EXPECT_EQ(moments[2].message, "ISearch:  [" + std::string(40, 'x') + "$]<META>: ab");
}

TEST_F(IncrementalSearchTest, LaterMagicHuntsUseThePatternTyped) {
  load("a.c abc a.c", MD_MAGIC);
  remember("a.c");
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  test_type("a.\x1b");
  EXPECT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 2));
  // The incremental search took the dot literally. A stale compiled "a.c" would stop at 7 here,
  // and a literal "a." at 10; only the new pattern read as MAGIC stops at 6.
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);  // "a." as MAGIC: "ab"
  EXPECT_EQ(dot(), Dot(0, 6));
  EXPECT_STREQ(ed->match_text.get(), "ab");
}

TEST_F(IncrementalSearchTest, LaterHuntsGoOnWithTheWholePatternTyped) {
  load("xabc abd abc ab");
  test_type("abc\x1b");
  ASSERT_EQ(incremental_search(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 4));
  EXPECT_EQ(hunt_forward(FALSE, 1), TRUE);
  // A hunt for a shortened "ab" would already stop behind the "ab" of "abd", at 7.
  EXPECT_EQ(dot(), Dot(0, 12));
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 9));
  EXPECT_EQ(hunt_backward(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), Dot(0, 1));
}
