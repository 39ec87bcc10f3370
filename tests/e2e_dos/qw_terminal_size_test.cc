#include <gtest/gtest.h>

#include <string>

#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {

const e2e::Edition QW{"qw", pc_platform_attach, pc_terminal};
const std::string QUIT = "\x18\x03";
const std::string MODE_LINE = "==== Quenwick 3.11 () == main ==";

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The PC's mode stays 80x25; the editor's screen is cut to a smaller
// terminal, and grows back with it up to the mode's size, never past it.
TEST(QwTerminalSize, TheScreenFitsASmallerTerminalAndGrowsBackToTheMode) {
  e2e::Session qw(QW, 24, 80);
  qw.type("text").snapshot();
  qw.resize(25, 80).snapshot();
  qw.resize(30, 100).snapshot();
  qw.resize(20, 60).snapshot();
  qw.type(QUIT).type("y");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  ASSERT_EQ(shots.size(), 4u);
  struct Expected {
    int mode_line_row, cols;
  };
  const Expected expected[] = {{22, 80}, {23, 80}, {23, 80}, {18, 60}};
  for (size_t i = 0; i < shots.size(); ++i) {
    const std::string& mode_line = shots[i].rows[expected[i].mode_line_row];
    EXPECT_EQ(mode_line.substr(0, expected[i].cols),
              "=*== Quenwick 3.11 () == main ==" + std::string(expected[i].cols - 32, '='))
        << "shot " << i;
    EXPECT_EQ(trimmed(shots[i].rows[0]), "text") << "shot " << i;
    EXPECT_EQ(shots[i].cursor_row, 0);
    EXPECT_EQ(shots[i].cursor_col, 4);
  }
  // Past the mode's 80 columns and 25 rows nothing is shown.
  EXPECT_EQ(trimmed(shots[2].rows[25]), "");
  EXPECT_EQ(shots[2].rows[23].substr(80), std::string(20, ' '));
}

// A resize while a prompt waits keeps the prompt, the reply typed so far
// and the cursor after it; the reply goes on where it was.
TEST(QwTerminalSize, APromptKeepsItsReplyThroughAResize) {
  e2e::Session qw(QW, 25, 80);
  qw.type("\x18\x06").type("abc").resize(24, 80).snapshot().type("d").snapshot();
  qw.type("\x07").type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].rows[22], MODE_LINE + std::string(48, '='));
  EXPECT_EQ(trimmed(shots[0].rows[23]), "Find file: abc");
  EXPECT_EQ(shots[0].cursor_row, 23);
  EXPECT_EQ(shots[0].cursor_col, 14);
  EXPECT_EQ(trimmed(shots[1].rows[23]), "Find file: abcd");
  EXPECT_EQ(shots[1].cursor_col, 15);
}

}  // namespace
