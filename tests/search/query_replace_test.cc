#include <string>

#include "core/buffer.h"
#include "core/undo_history.h"
#include "edit/undo_commands.h"
#include "search/replace_commands.h"
#include "tests/search/search_fixture.h"

namespace {

constexpr const char* HELP =
    "(Y)es, (N)o, (!)Do rest, (U)ndo last, (^G)Abort, (.)Abort back, (?)Help: ";

}  // namespace

TEST_F(SearchTest, QueryReplaceFollowsEachAnswer) {
  struct Case {
    const char* answers;
    int status;
    const char* result;
    const char* message;
    Dot dot;
  };
  // "a a a" from offset 2: the matches stand at offsets 2 and 4 and 6.
  const Case cases[] = {
      {"nnn", TRUE, "a a a a", "0 substitutions", {0, 7}},
      {"yny", TRUE, "a b a b", "2 substitutions", {0, 7}},
      {"Y N", TRUE, "a b b a", "2 substitutions", {0, 7}},  // a space says yes
      {"!", TRUE, "a b b b", "3 substitutions", {0, 7}},
      {"n!", TRUE, "a a b b", "2 substitutions", {0, 7}},
      {"y.", FALSE, "a b a a", "Aborted!", {0, 2}},
      {"y\x07", FALSE, "a b a a", "Aborted!", {0, 4}},
      {"yunnn", TRUE, "a a a a", "0 substitutions", {0, 7}},
      {"yuyyy", TRUE, "a b b b", "3 substitutions", {0, 7}},
      {"y?y!", TRUE, "a b b b", "3 substitutions", {0, 7}},
  };
  for (const Case& c : cases) {
    start_test_editor();
    load("a a a a");
    put_dot(0, 2);
    test_type(std::string("a\x1b" "b\x1b") + c.answers);
    EXPECT_EQ(query_replace_string(FALSE, 1), c.status) << c.answers;
    EXPECT_EQ(buffer_text(), c.result) << c.answers;
    EXPECT_EQ(message(), c.message) << c.answers;
    EXPECT_EQ(dot(), c.dot) << c.answers;
  }
}

TEST_F(SearchTest, QueryUndoRestoresAndAsksAgainOnce) {
  load("a a");
  record_moments();
  test_type("a\x1b" "b\x1b" "yuu");
  EXPECT_EQ(query_replace_string(FALSE, 1), FALSE);  // the test terminal answers ^G at the end
  EXPECT_EQ(buffer_text(), "a a");
  EXPECT_EQ(beeps(), 1);  // the second undo has nothing to take back
  // The keys after the replies: y on the first match, u on the second,
  // u on the first again, and the abort.
  ASSERT_EQ(moments.size(), 8u);
  const std::string question = "Replace 'a' with 'b'? ";
  EXPECT_EQ(moments[4].message, question);
  EXPECT_EQ(moments[4].dot, Dot(0, 0));
  EXPECT_EQ(moments[5].dot, Dot(0, 2));
  EXPECT_EQ(moments[6].message, question);
  EXPECT_EQ(moments[6].dot, Dot(0, 0));
  EXPECT_EQ(moments[7].dot, Dot(0, 0));
}

TEST_F(SearchTest, QueryUndoPutsBackALineBreak) {
  load("ab\ncd ab\ncd");
  test_type("b\rc\x1b" "X\x1b" "yunn");
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "ab\ncd ab\ncd");
  EXPECT_EQ(message(), "0 substitutions");
}

TEST_F(SearchTest, QueryHelpAndUnknownKeys) {
  load("a");
  record_moments();
  test_type("a\x1b" "b\x1b" "?zy");
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "b");
  EXPECT_EQ(beeps(), 1);
  ASSERT_EQ(moments.size(), 7u);
  EXPECT_EQ(moments[5].message, HELP);  // after "?"
  EXPECT_EQ(moments[6].message, HELP);  // after the beep for "z"
}

TEST_F(SearchTest, QueryQuestionShowsBothTextsPrintably) {
  load("a%\tb");
  record_moments();
  test_type("%\t\x1b" "\r\x1b" "n");
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  ASSERT_EQ(moments.size(), 6u);
  EXPECT_EQ(moments[5].message, "Replace '%^I' with '<NL>'? ");
}

TEST_F(SearchTest, QueryReplaceCountLimitsMatchesAskedAbout) {
  load("a a a");
  test_type("a\x1b" "b\x1b" "ny");
  EXPECT_EQ(query_replace_string(TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "a b a");
}

TEST_F(SearchTest, QueryCursorKeyIsNoAnswer) {
  load("a a");
  test_type("a\x1b" "b\x1b" + std::string("\0\x08N", 3) + "yn");  // the driver's Down key, then y
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "b a");
  EXPECT_EQ(message(), "1 substitutions");
  EXPECT_EQ(beeps(), 1);
}

TEST_F(SearchTest, QueryUndoPutsBackZeroBytes) {
  const std::string text("a\0b a\0b", 7);
  buffer_append_bytes(ed->current_buffer, text.data(), int(text.size()));
  ed->current_buffer->modes |= MD_MAGIC;
  put_dot(0, 0);
  test_type("a.b\x1b" "X\x1b" "yunn");
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), text);
  EXPECT_EQ(message(), "0 substitutions");
}

// The answer "u" takes back one replacement within the run; the undo command
// afterwards takes back the whole run.
TEST_F(SearchTest, QueryReplaceRunIsOneUndoStep) {
  load("a a a a");
  undo_next_command();
  test_type("a\x1b" "b\x1b" "yuynyn");
  EXPECT_EQ(query_replace_string(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "b a b a");
  undo_next_command();
  EXPECT_EQ(undo(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "a a a a");
  undo_next_command();
  EXPECT_EQ(redo(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_text(), "b a b a");
}
