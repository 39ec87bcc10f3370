/*
 * Fits an emulated screen into a terminal of another size and checks which rows and columns
 * remain, where the cursor lands and when the size notice appears. The view remembers its scroll
 * position between calls, so successive fits in a test build on each other.
 */
#include "machine/host/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

// An emulated screen whose row r is filled with the letter 'A' + r.
struct Tall {
  int rows, cols;
  std::vector<Cell> cells;
  Tall(int r, int c) : rows(r), cols(c), cells(size_t(r) * c) {
    for (int i = 0; i < r; ++i) {
      for (int j = 0; j < c; ++j) cells[size_t(i) * c + j] = {uint8_t('A' + i), 0x07};
    }
  }
  // The frame only points at the cells, so this object must outlive it.
  Frame frame(int cursor_row, int cursor_col) const {
    return {cells.data(), rows, cols, cursor_row, cursor_col, true, true};
  }
};

std::string column0(const Frame& f) {
  std::string s;
  for (int r = 0; r < f.rows; ++r) s += char(f.cells[size_t(r) * f.cols].ch);
  return s;
}

TEST(View, LargerTerminalShowsTheScreenUnchanged) {
  Tall screen(25, 80);
  View view;
  const Frame out = view.fit(screen.frame(3, 4), 30, 100);
  // The same pointer shows that nothing was copied.
  EXPECT_EQ(out.cells, screen.cells.data());
  EXPECT_EQ(out.rows, 25);
}

TEST(View, ShorterTerminalFollowsTheCursorAndKeepsTheLastRow) {
  Tall screen(25, 80);  // rows 'A'..'Y'
  View view;
  // Four rows scroll as a band and the fifth is kept for the screen's last row, 'Y'.
  Frame out = view.fit(screen.frame(2, 0), 5, 80);
  EXPECT_EQ(column0(out), "ABCDY");
  EXPECT_EQ(out.cursor_row, 2);
  // The band moves just far enough: rows 7 to 10, with the cursor on its last line.
  out = view.fit(screen.frame(10, 0), 5, 80);  // down: the band scrolls
  EXPECT_EQ(column0(out), "HIJKY");
  EXPECT_EQ(out.cursor_row, 3);
  out = view.fit(screen.frame(24, 7), 5, 80);  // the message line: band stays
  EXPECT_EQ(column0(out), "HIJKY");
  EXPECT_EQ(out.cursor_row, 4);
  EXPECT_EQ(out.cursor_col, 7);
}

TEST(View, NarrowerTerminalScrollsSidewaysAndShowsTheSizeNeeded) {
  Tall screen(25, 80);
  View view;
  const Frame out = view.fit(screen.frame(5, 70), 24, 40);
  EXPECT_EQ(out.cols, 40);
  // Columns 31 to 70 are visible, so column 70 lands on 70 - 31 = 39.
  EXPECT_EQ(out.cursor_col, 39);
  std::string top;
  for (int c = 0; c < out.cols; ++c) top += char(out.cells[c].ch);
  // The notice is 14 characters long and takes columns 26 to 39 of the top row.
  EXPECT_EQ(top.substr(40 - 14), "[80x25 needed]");
  EXPECT_EQ(out.cells[40 - 1].attr, 0x70);
  view.set_notice(false);
  const Frame plain = view.fit(screen.frame(5, 70), 24, 40);
  EXPECT_EQ(plain.cells[40 - 1], (Cell{'A', 0x07}));
}

}  // namespace
}  // namespace host
