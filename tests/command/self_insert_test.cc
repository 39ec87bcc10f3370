#include <gtest/gtest.h>

#include <string>

#include "command/command_loop.h"
#include "core/line.h"
#include "tests/support/test_editor.h"

namespace {

const std::string QUIT = "\x1b" "0\x18\x03";

class SelfInsert : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
  // Types the keys into the loop (then quits) on a buffer holding text with
  // the dot at offset `dot` of its line.
  std::string type_over(const char* text, int dot, uint16_t modes, const std::string& keys) {
    start_test_editor();
    line_insert_string(text);
    ed->current_window->dot_offset = int16_t(dot);
    ed->current_buffer->modes = modes;
    test_type(keys + QUIT);
    command_loop();
    EXPECT_FALSE(test_screen().starved);
    return buffer_text();
  }
};

TEST_F(SelfInsert, OverwriteRules) {
  struct Case {
    const char* text;
    int dot;
    uint16_t modes;
    const char* keys;
    const char* result;
  };
  const Case cases[] = {
      {"abc", 0, MD_OVER, "xy", "xyc"},
      {"abc", 2, MD_OVER, "xyz", "abxyz"},     // past the end it inserts
      {"a\tb", 1, MD_OVER, "x", "ax\tb"},      // a tab stays while it has columns left
      {"a\tb", 1, MD_OVER, "xxxxxxx", "axxxxxxxb"},  // the character filling its last column replaces it
      {"a\tb", 1, MD_REP, "x", "axb"},         // REP replaces tabs too
      {"abc", 0, 0, "x", "xabc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(type_over(c.text, c.dot, c.modes, c.keys), c.result) << c.text << " " << c.keys;
}

TEST_F(SelfInsert, SpacePastTheFillColumnWraps) {
  ed->fillcol = 10;
  ed->current_buffer->modes = MD_WRAP;
  test_type("one two three four " + QUIT);
  command_loop();
  EXPECT_EQ(buffer_text(), "one two\nthree four ");
}

TEST_F(SelfInsert, NoWrapWithoutWrapMode) {
  ed->fillcol = 10;
  test_type("one two three four " + QUIT);
  command_loop();
  EXPECT_EQ(buffer_text(), "one two three four ");
}

TEST_F(SelfInsert, ViewModeRefuses) {
  ed->current_buffer->modes = MD_VIEW;
  test_type("a" + QUIT);
  command_loop();
  EXPECT_EQ(buffer_text(), "");
  EXPECT_EQ(test_screen().beeps, 1);
}

}  // namespace
