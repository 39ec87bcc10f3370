/*
 * Evaluates macro function calls written as macro lines and compares the resulting text. Most
 * tests hand a table of lines and values to expect_values, which sends each line through value_of
 * on the fixture's fresh editor. The others also look at the state the functions use or change:
 * the random seed, the buffer's modes, the case tables, typed input, the environment and files.
 * The last test checks the function table itself and needs no editor.
 */
#include <cstdlib>
#include <string>

#include "command/bindings.h"
#include "command/key_names.h"
#include "edit/char_class.h"
#include "macro/macro_functions.h"
#include "tests/macro/macro_fixture.h"

namespace {

using Functions = MacroTest;

struct Case {
  const char* line;
  const char* value;
};

// The cases share one editor and run in order. A mismatch prints its line and the loop goes on, so
// one run shows each failing case.
void expect_values(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(value_of(c.line), c.value) << c.line;
}

// Results wrap to 16 bits: 256 * 256 is 65536, which becomes 0, and -32768 has no positive twin,
// so &abs and &neg return it unchanged. A missing argument counts as 0, while one without a value
// makes the call ERROR. In the last case the inner call gives the text ERROR, which counts as 0 in
// the outer sum.
TEST_F(Functions, ArithmeticIsSixteenBitWithWrapAround) {
  expect_values({
      {"&add 5 &neg 3", "2"},         {"&add 1 &tim 2 3", "7"},   {"&add 32767 1", "-32768"},
      {"&sub -32768 1", "32767"},     {"&tim 256 256", "0"},      {"&tim -3 4", "-12"},
      {"&abs -32768", "-32768"},      {"&abs -5", "5"},           {"&neg -32768", "-32768"},
      {"&div 7 2", "3"},              {"&div -7 2", "-3"},        {"&mod 7 3", "1"},
      {"&mod -7 3", "-1"},            {"&mod 7 -3", "1"},         {"&ban 12 10", "8"},
      {"&bor 12 10", "14"},           {"&bxo 12 10", "6"},        {"&bno 0", "-1"},
      {"&ADD 1 1", "2"},              {"&Addition 2 2", "4"},     {"&add", "0"},
      {"&add 1 *label", "ERROR"},     {"&add 1 &add !x 2", "1"},
  });
}

// -32768 / -1 would be 32768, one more than 16 bits can hold, so it is refused like a zero
// divisor. Dividing the same number by 1 still works.
TEST_F(Functions, DivisionsWithoutAResultGiveError) {
  expect_values({
      {"&div 5 0", "ERROR"},
      {"&mod 5 0", "ERROR"},
      {"&div -32768 -1", "ERROR"},
      {"&mod -32768 -1", "ERROR"},
      {"&div -32768 1", "-32768"},
      {"&rnd 0", "ERROR"},
  });
}

// The seed is stepped before it is used, and the draw is the remainder plus 1: 10007 % 100 + 1 is
// 8, and 3914 % 10 + 1 is 5.
TEST_F(Functions, RandomNumbersFollowTheSeed) {
  EXPECT_EQ(value_of("&rnd 100"), "8");
  EXPECT_EQ(ed->seed, 10007);
  // 10007 * 1721 + 10007 wraps to -3914, whose absolute value is kept.
  EXPECT_EQ(value_of("&rnd -10"), "5");
  EXPECT_EQ(ed->seed, 3914);
  // A fixed seed makes the 200 draws the same on every run.
  ed->seed = 5;
  for (int i = 0; i < 200; ++i) {
    int n = std::atoi(value_of("&rnd 6").c_str());
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 6);
  }
}

// Lower case "true" is no truth value, though "T" is. Numbers are cut to 16 bits before they are
// compared, so 65536 equals 0.
TEST_F(Functions, LogicalsAndComparisons) {
  expect_values({
      {"&and TRUE 1", "TRUE"},  {"&and TRUE true", "FALSE"}, {"&or FALSE 0", "FALSE"},
      {"&or 0 T", "TRUE"},      {"&not FALSE", "TRUE"},      {"&equ 65536 0", "TRUE"},
      {"&gre 3 -2", "TRUE"},    {"&les 3 -2", "FALSE"},      {"&seq abc ABC", "FALSE"},
      {"&seq abc abc", "TRUE"}, {"&sle abc abd", "TRUE"},    {"&sgr abd abc", "TRUE"},
      {"&sgr \"\xe9\" z", "TRUE"},  // byte order, not signed characters
      {"&tru 42", "TRUE"},      {"&tru 41", "FALSE"},        {"&isn \" -1.5 \"", "TRUE"},
      {"&isn 1x", "FALSE"},
  });
}

// Positions count from 1. A &mid start that is negative or past the end takes the last character,
// but a start of 0 gives nothing. &chr keeps the low byte: 321 - 256 is 65. In &xla the first
// match in the list wins, and a character without a partner ends the text.
TEST_F(Functions, PartsOfTexts) {
  expect_values({
      {"&cat abc def", "abcdef"}, {"&len \"a b\"", "3"},     {"&len \"\"", "0"},
      {"&lef abc 5", "abc"},      {"&lef abc 2", "ab"},      {"&lef abc 0", ""},
      {"&lef abc -1", ""},        {"&rig abcdef 2", "ef"},   {"&rig abc -1", "abc"},
      {"&rig abc 9", "abc"},      {"&rig abc 0", ""},        {"&mid abcdef 2 3", "bcd"},
      {"&mid abc 9 2", "c"},      {"&mid abc -4 2", "c"},    {"&mid abc 2 9", "bc"},
      {"&mid abc 2 0", ""},       {"&mid abc 2 -1", ""},     {"&mid abc 0 2", ""},
      {"&mid \"\" 1 5", ""},      {"&mid \"\" -1 5", ""},    {"&tri \"ab \t \"", "ab"},
      {"&tri \"  \"", ""},        {"&asc A", "65"},          {"&asc \"\"", "0"},
      {"&asc \"\xe9\"", "233"},   {"&chr 65", "A"},          {"&chr 321", "A"},
      {"&chr 0", ""},             {"&xla hello el ip", "hippo"}, {"&xla abc b \"\"", "a"},
      {"&xla abca aa xy", "xbcx"}, {"&upp \"abc \x82\"", "ABC \x90"}, {"&low ABC", "abc"},
  });
}

TEST_F(Functions, SearchInATextFollowsTheExactMode) {
  expect_values({{"&sin Hello LL", "3"}, {"&sin abc \"\"", "1"}, {"&sin \"\" a", "0"},
                 {"&sin abc abcd", "0"}, {"&sin abcabc ca", "3"}});
  ed->current_buffer->modes |= MD_EXACT;
  expect_values({{"&sin Hello LL", "0"}, {"&sin Hello ll", "3"}});
}

// The first character of &slo becomes the lower case one of the pair, and that of &sup the upper
// case one.
TEST_F(Functions, CasePairsChangeTheTables) {
  EXPECT_EQ(value_of("&slo ~{ ~["), "");
  EXPECT_TRUE(is_lower('{'));
  EXPECT_EQ(to_upper('{'), '[');
  EXPECT_EQ(value_of("&sup ~] ~}"), "");
  EXPECT_TRUE(is_upper(']'));
  EXPECT_EQ(to_lower(']'), '}');
  EXPECT_EQ(value_of("&upp a{"), "A[");
  // An empty first text has no character to change; the terminator does not
  // become a letter.
  EXPECT_EQ(value_of("&slo \"\" Q"), "");
  EXPECT_EQ(value_of("&sup \"\" q"), "");
  EXPECT_FALSE(is_letter(0));
}

TEST_F(Functions, KeysBindingsAndTheEnvironment) {
  expect_values({{"&bin ^F", "forward-character"}, {"&bin M-j", "ERROR"}, {"&bin FNZ", "previous-page"}});
  setenv("QW_MACRO_TEST_VALUE", "from env", 1);
  expect_values({{"&env QW_MACRO_TEST_VALUE", "from env"}, {"&env QW_MACRO_TEST_UNSET", ""}});
  // ^X is a prefix, so &gtc takes both bytes as one key; &gtk below takes a single one.
  test_type("\x18\x06");  // ^X ^F
  EXPECT_EQ(value_of("&gtc"), "^X^F");
  test_type("q");
  EXPECT_EQ(value_of("&gtk"), "q");
  EXPECT_EQ(value_of("&gro 10"), "ERROR");
  EXPECT_EQ(value_of("&gro -1"), "ERROR");
  EXPECT_EQ(value_of("&gro 3"), "");
}

TEST_F(Functions, FilesAreFoundOrNot) {
  std::string dir = ::testing::TempDir() + "qw_fin_test";
  std::string file = dir + "/found.rc";
  ASSERT_EQ(std::system(("mkdir -p " + dir + " && : > " + file).c_str()), 0);
  EXPECT_EQ(value_of("&exi " + file), "TRUE");
  EXPECT_EQ(value_of("&exi " + dir + "/missing"), "FALSE");
  // setenv may invalidate the pointer getenv returned, so the text is copied first. Afterwards
  // home only tells whether HOME was set at all.
  const char* home = getenv("HOME");
  std::string saved_home = home ? home : "";
  setenv("HOME", dir.c_str(), 1);
  EXPECT_EQ(value_of("&fin found.rc"), dir + "\\found.rc");
  EXPECT_EQ(value_of("&fin not-there.rc"), "");
  if (home)
    setenv("HOME", saved_home.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST(FunctionTable, HasEveryFunctionOnceInOrder) {
  EXPECT_EQ(macro_functions().size(), 45u);
  // The lookup returns an index, so a name listed twice or out of the search's order would come
  // back with another entry's index or -1.
  for (const MacroFunction& f : macro_functions()) EXPECT_EQ(find_macro_function(f.name), &f - macro_functions().data());
  EXPECT_EQ(find_macro_function("ADD"), -1);
}

}  // namespace
