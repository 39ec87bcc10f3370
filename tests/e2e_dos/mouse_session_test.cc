// The mouse through the whole of qw: SGR reports as the terminal sends them,
// decoded by the host console, counted by the emulated int 33h driver,
// turned into mouse keys by the PC driver and run by the mouse commands.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {

const e2e::Edition QW{"qw", pc_platform_attach, pc_terminal};
const std::string ESC = "\x1b";
const std::string LEAVE = "\x18\x03y";  // ^X^C, and yes to the changed buffer

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// An SGR report: 1-based column and row as the terminal counts them.
std::string sgr(int code, int row, int col, bool release = false) {
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(col + 1) + ";" +
         std::to_string(row + 1) + (release ? "m" : "M");
}
std::string click(int code, int row, int col) {
  return sgr(code, row, col) + sgr(code, row, col, true);
}

TEST(QwMouse, AClickMovesTheCursorAndTheMiddleButtonDoesNothing) {
  e2e::Session qw(QW, 25, 80);
  qw.type("alpha beta\rgamma").type(click(0, 0, 6)).snapshot();
  qw.type(click(1, 1, 2)).snapshot().type("X").snapshot().type(LEAVE);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  EXPECT_EQ(shots[0].cursor_row, 0);
  EXPECT_EQ(shots[0].cursor_col, 6);
  EXPECT_EQ(shots[1].cursor_col, 6);  // the middle button has no meaning
  EXPECT_EQ(trimmed(shots[1].rows[24]), "");
  EXPECT_EQ(trimmed(shots[2].rows[0]), "alpha Xbeta");
  EXPECT_EQ(qw.console().beeps(), 0);
}

TEST(QwMouse, ARightDragCopiesWhatYankThenInserts) {
  e2e::Session qw(QW, 25, 80);
  qw.type("alpha beta").type(sgr(2, 0, 6) + sgr(34, 0, 8) + sgr(2, 0, 10, true)).snapshot();
  qw.type("\x05\x19").snapshot().type(LEAVE);  // ^E ^Y
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "[region copied]");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), "alpha betabeta");
}

TEST(QwMouse, DraggingAModeLineUpShrinksTheWindowAbove) {
  e2e::Session qw(QW, 25, 80);
  qw.type("\x18" "2").snapshot();  // ^X2: the top window's mode line on row 11
  qw.type(sgr(0, 11, 20) + sgr(32, 10, 20) + sgr(0, 8, 20, true)).snapshot();
  qw.type(ESC).type("0").type("\x18\x03");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_NE(qw.snapshots()[0].rows[11].find("Quenwick"), std::string::npos);
  const auto& after = qw.snapshots()[1].rows;
  EXPECT_EQ(after[11].find("Quenwick"), std::string::npos);
  EXPECT_EQ(after[8].substr(0, 12), "==== Quenwic");  // current now, so drawn with "="
}

TEST(QwMouse, TheWheelScrollsThreeLinesAndTheCursorStaysOnTheScreen) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r";
  e2e::Session qw(QW, 25, 80);
  qw.type(text).type(ESC).type("<").type(sgr(65, 5, 0)).snapshot();
  qw.type(sgr(65, 5, 0)).type(sgr(64, 5, 0)).snapshot().type(LEAVE);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& once = qw.snapshots()[0];
  EXPECT_EQ(trimmed(once.rows[0]), "line 3");
  EXPECT_LT(once.cursor_row, 23);
  EXPECT_EQ(trimmed(once.rows[size_t(once.cursor_row)]).substr(0, 5), "line ");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), "line 3");  // down 3, up 3
}

}  // namespace
