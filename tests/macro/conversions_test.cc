/*
 * Pins down the conversions between macro values, which are text, and 16-bit numbers, logicals and
 * literals. The tables concentrate on odd input, since these functions give a result for malformed
 * text instead of reporting an error.
 */
#include <string>

#include "macro/values.h"
#include "tests/macro/macro_fixture.h"

namespace {

// Results wrap modulo 65536: 70000 - 65536 gives 4464, and 32768 becomes -32768. One minus may be
// followed by a plus, but "+-5" stops at the minus and gives 0.
TEST(Conversions, StringToIntSkipsBlanksTakesASignAndWraps) {
  struct Case {
    const char* text;
    int16_t value;
  } cases[] = {
      {"42", 42},       {" \t-17x", -17}, {"-+5", -5},      {"+5", 5},     {"+-5", 0},
      {"", 0},          {"abc", 0},       {"32767", 32767}, {"32768", -32768},
      {"-32768", -32768}, {"65537", 1},   {"70000", 4464},  {"12 34", 12}, {"- 3", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(string_to_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(Conversions, IntToStringHasNoLeadingZerosAndKeepsTheLeastValue) {
  char out[MACRO_VALUE_SIZE];
  for (int16_t value : {int16_t(0), int16_t(7), int16_t(-7), int16_t(32767), int16_t(-32768)}) {
    int_to_string(value, out);
    EXPECT_EQ(std::string(out), std::to_string(value));
  }
}

// Text that does not begin with a capital T is judged by its number, so "true" is false, and so is
// "65536", which wraps to 0.
TEST(Conversions, LogicalsReadACapitalLetterOrANumber) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {
      {"TRUE", true},   {"T", true},   {"Tuesday", true}, {"3", true},  {"-1", true},
      {"FALSE", false}, {"0", false},  {"true", false},   {"", false},  {"F1", false},
      {"false", false}, {"65536", false},
  };
  for (const Case& c : cases) EXPECT_EQ(string_to_logical(c.text), c.value) << '"' << c.text << '"';
  EXPECT_STREQ(logical_to_string(true), "TRUE");
  EXPECT_STREQ(logical_to_string(false), "FALSE");
}

// No digit is required: empty text, a lone sign and a lone point all pass.
TEST(Conversions, NumbersAllowOneSignOnePointAndBlanksAround) {
  struct Case {
    const char* text;
    bool number;
  } cases[] = {
      {"12", true},  {" -12 \t", true}, {"+3.5", true},  {"", true},  {"-", true},
      {".", true},   {"1.2.3", false},  {"1 2", false},  {"--1", false}, {"x", false},
      {"3e5", false}, {"\t", true},
  };
  for (const Case& c : cases) EXPECT_EQ(is_number(c.text), c.number) << '"' << c.text << '"';
}

TEST(Conversions, MakeLiteralDoublesPercentAndNeverCutsOneInHalf) {
  // Room for seven characters and the terminator. Four percent signs would need eight, so three
  // pairs are written.
  char out[8];
  make_literal("a%b", out, sizeof out);
  EXPECT_STREQ(out, "a%%b");
  make_literal("abcdefghij", out, sizeof out);
  EXPECT_STREQ(out, "abcdefg");
  make_literal("abcdef%", out, sizeof out);  // "%%" would need 8 characters
  EXPECT_STREQ(out, "abcdef");
  make_literal("%%%%", out, sizeof out);
  EXPECT_STREQ(out, "%%%%%%");
}

}  // namespace
