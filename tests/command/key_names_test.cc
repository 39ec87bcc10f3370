#include <gtest/gtest.h>

#include <string>

#include "command/key_names.h"
#include "command/prompt.h"
#include "tests/support/test_editor.h"

namespace {

class KeyNames : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

std::string name_of(KeyCode code) {
  char name[KEY_NAME_SIZE];
  return key_code_to_name(code, name);
}

TEST_F(KeyNames, ParseGivesCanonicalCodes) {
  struct Case {
    const char* name;
    KeyCode code;
  };
  const Case cases[] = {
      {"^A", 0x0141},  {"M-a", 0x0241},   {"M-A", 0x0241},  {"M-^A", 0x0341},
      {"^X", 0x0158},  {"^X^", 0x045E},   {"^Xa", 0x0441},  {"^X^C", 0x0543},
      {"FN^B", 0x0942}, {"S-FN1", 0x2831}, {"MSa", 0x1061}, {"A-a", 0x4061},
      {"^a", 0x0161},  {"^?", 0x013F},    {"\x01", 0x0141}, {"M- ", 0x0220},
      {"^", 0x005E},   {"xyz", 'x'},      {"A-FNa", 0x4861},
      // Odd and invalid names: an empty character is ^@, prefixes out of
      // order or in lower case are characters, only the first counts.
      {"", 0x0140},    {"M-", 0x0340},    {"FN", 0x0940},   {"M-A-x", 0x0241},
      {"A-M-x", 0x4278}, {"S-M-a", 0x2261}, {"^XM-a", 0x0641}, {"^X^Xa", 0x0558},
      {"fn1", 'f'},    {"^^", 0x015E},
  };
  for (const Case& c : cases) EXPECT_EQ(key_name_to_code(c.name), c.code) << c.name;
}

TEST_F(KeyNames, PrintWritesPrefixesInOrder) {
  EXPECT_EQ(name_of(0x013F), "^?");
  EXPECT_EQ(name_of(0x0220), "M- ");
  EXPECT_EQ(name_of(0x007F), "^?");
  EXPECT_EQ(name_of(0x0543), "^X^C");
  EXPECT_EQ(name_of(0x2831), "S-FN1");
  const std::string longest = name_of(0x7F7F);
  EXPECT_EQ(longest, "^XA-S-MSM-FN^^?");
  EXPECT_EQ(longest.size(), size_t(KEY_NAME_SIZE - 1));
}

// Types one key as the driver delivers it: a plain character, or the
// special-key sequence for a flag byte.
void type_driver_key(int flags, int c) {
  if (flags == 0 && c != 0) {
    test_type_byte(c);
    return;
  }
  test_type_byte(0);
  test_type_byte(flags);
  if (flags & 0x10) {
    test_type_byte(3);
    test_type_byte(4);
  }
  test_type_byte(c);
}

// Every code read_key can produce (any driver flag byte without META and
// ^X, any character), alone and after each prefix key as read_command_key
// folds them.
TEST_F(KeyNames, EveryReadableCodeRoundTrips) {
  const int flag_bits[] = {0x01, 0x08, 0x10, 0x20, 0x40};
  for (const char* prefix : {"", "\x1b", "\x18"}) {
    for (int combo = 0; combo < 32; ++combo) {
      int flags = 0;
      for (int b = 0; b < 5; ++b)
        if (combo & (1 << b)) flags |= flag_bits[b];
      for (int c = 0; c < 256; ++c) {
        test_type(prefix);
        type_driver_key(flags, c);
        KeyCode code = prefix[0] ? read_command_key() : read_key();
        ASSERT_FALSE(test_screen().starved);
        ASSERT_EQ(key_name_to_code(name_of(code).c_str()), code) << std::hex << code;
      }
    }
  }
}

}  // namespace
