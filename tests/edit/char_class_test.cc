/*
 * Checks the case tables that decide which byte values are letters and how they convert. The
 * lower-to-upper and upper-to-lower directions are set separately, and the tables are shared
 * state, so a test that alters a pair affects later lookups until init_char_tables() rebuilds
 * them.
 */
#include <gtest/gtest.h>

#include "edit/char_class.h"
#include "tests/edit/edit_fixture.h"

namespace {

using CharClassTest = EditTest;

TEST_F(CharClassTest, CodePage437CasePairs) {
  struct {
    int lower, upper;
  } pairs[] = {{'a', 'A'}, {'z', 'Z'}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F},
               {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
  for (auto p : pairs) {
    EXPECT_EQ(to_upper(p.lower), p.upper) << std::hex << p.lower;
    EXPECT_EQ(to_lower(p.upper), p.lower) << std::hex << p.upper;
    EXPECT_EQ(swap_case(p.lower), p.upper);
    EXPECT_EQ(swap_case(p.upper), p.lower);
    EXPECT_TRUE(is_lower(p.lower) && is_upper(p.upper));
  }
}

TEST_F(CharClassTest, LettersWithoutAnUpperCaseMapToThemselves) {
  for (int c : {0x83, 0x85, 0x88, 0x8D, 0x93, 0x95, 0x98, 0xA0, 0xA3}) {
    EXPECT_TRUE(is_letter(c)) << std::hex << c;
    EXPECT_TRUE(is_lower(c));
    EXPECT_FALSE(is_upper(c));
    EXPECT_EQ(to_upper(c), c);
  }
}

TEST_F(CharClassTest, OnlyTheListedBytesAreLetters) {
  int letters = 0;
  for (int c = 0; c < 256; ++c) letters += is_letter(c);
  // Besides the 52 ASCII letters there are 33 above 0x7F; the eight pairs tested above take 16 of
  // them, which leaves 17 with no partner.
  EXPECT_EQ(letters, 52 + 25 + 8);
  for (int c : {int('0'), int('9'), int('_'), int('@'), int('['), 0x7F, 0xA6, 0xE1, 0xFF}) {
    EXPECT_FALSE(is_letter(c)) << std::hex << c;
    EXPECT_EQ(swap_case(c), c);
  }
}

TEST_F(CharClassTest, PairsSetOneDirectionOnly) {
  set_lower_pair('x', 'Q');
  EXPECT_EQ(to_upper('x'), 'Q');
  EXPECT_EQ(to_lower('Q'), 'q');
  // A partner of 0 takes 'y' out of the letters, while 'Y' keeps its own entry and stays upper
  // case.
  set_lower_pair('y', 0);
  EXPECT_FALSE(is_lower('y'));
  EXPECT_FALSE(is_letter('y'));
  EXPECT_TRUE(is_upper('Y'));
  set_upper_pair('#', '3');
  EXPECT_EQ(to_lower('#'), '3');
  EXPECT_FALSE(is_lower('3'));
  init_char_tables();
  EXPECT_EQ(to_upper('x'), 'X');
  EXPECT_FALSE(is_letter('#'));
}

TEST_F(CharClassTest, InPlaceConversions) {
  char text[] = "aB\x84\x8e";
  // The loop also passes the terminating zero, which has to stay zero. Where char is signed, 0x84
  // arrives as a negative value and must still become 0x8E.
  for (char& c : text) upper_in_place(c);
  EXPECT_STREQ(text, "AB\x8e\x8e");
  uint8_t b = 'Q';
  lower_in_place(b);
  EXPECT_EQ(b, 'q');
}

}  // namespace
