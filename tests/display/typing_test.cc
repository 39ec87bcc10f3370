#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/command_loop.h"
#include "display/update.h"
#include "tests/display/screen_picture.h"
#include "tests/support/test_editor.h"

namespace {

using Rows = std::vector<std::string>;

// Runs the command loop on typed keys, leaving with ^X^C (and "y" to the
// question about the changed buffer), then draws what the keys left.
void run_keys(const std::string& keys) {
  test_type(keys + "\x18\x03y");
  command_loop();
  EXPECT_FALSE(test_screen().starved);
  update(true);
}

TEST(Typing, PastTheRightEdgeScrollsTheWindowWithHscroll) {
  start_test_editor(25, 80);
  load_lines({"", "0123456789"});
  run_keys(std::string(85, 'a'));
  EXPECT_EQ(ed->current_window->first_column, 7);
  EXPECT_EQ(screen_rows(0, 2), (Rows{std::string(78, 'a'), "789"}));
  EXPECT_EQ(test_row(23).substr(0, 24), "=*== Quenwick 3.11 [<7](");
  EXPECT_EQ(test_screen().cursor_row, 0);
  EXPECT_EQ(test_screen().cursor_col, 78);
}

TEST(Typing, PastTheRightEdgeExtendsTheCursorRowWithoutHscroll) {
  start_test_editor(25, 80);
  ed->hscroll = false;
  load_lines({"", "0123456789"});
  run_keys(std::string(85, 'a'));
  EXPECT_EQ(ed->current_window->first_column, 0);
  EXPECT_EQ(screen_rows(0, 2), (Rows{"$" + std::string(11, 'a'), "0123456789"}));
  EXPECT_EQ(test_row(23).substr(0, 21), "=*== Quenwick 3.11 ()");
  EXPECT_EQ(test_screen().cursor_col, 12);
}

}  // namespace
