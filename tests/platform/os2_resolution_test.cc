/*
 * Changes the number of rows through the editor's terminal interface and compares the OS/2 video
 * mode with the editor's own size and its resolution text. A refused request must leave them as
 * they were.
 */
#include "tests/platform/os2_fixture.h"

namespace {

using Os2Resolution = Os2DriverTest;

TEST_F(Os2Resolution, TheSameRowCountSucceedsAtOnce) {
  EXPECT_TRUE(ed->term.set_resolution("25"));
  EXPECT_STREQ(ed->sres, "25");
  EXPECT_EQ(current_mode().vres, 400);
}

TEST_F(Os2Resolution, FewerRowsKeepTheCellHeightAndResizeTheScreen) {
  ASSERT_TRUE(ed->term.set_resolution("20"));
  EXPECT_EQ(current_mode().row, 20);
  // The 25-row mode has 400 / 25 = 16 lines per cell, so 20 rows need 320.
  EXPECT_EQ(current_mode().vres, 320);
  EXPECT_EQ(ed->term.last_row, 19);
  EXPECT_EQ(ed->term.cols, 80);
  EXPECT_STREQ(ed->sres, "20");
}

TEST_F(Os2Resolution, RowCountsOutsideTheRangeOrNotNumbersAreRefused) {
  // The display already has 128 rows, so only the range check can refuse "128".
  start(128, 80);
  for (const char* text : {"15", "128", "0", "-20", "abc", "", "20x", " 20"}) {
    EXPECT_FALSE(ed->term.set_resolution(text)) << '"' << text << '"';
    EXPECT_EQ(current_mode().row, 128);
    EXPECT_STREQ(ed->sres, "128");
  }
  EXPECT_TRUE(ed->term.set_resolution("16"));
  EXPECT_TRUE(ed->term.set_resolution("127"));
}

TEST_F(Os2Resolution, ARowCountTheDisplayCannotShowIsRefused) {
  // The display has just 25 rows, and no fallback layout exists for 40.
  EXPECT_FALSE(ed->term.set_resolution("40"));
  EXPECT_EQ(current_mode().row, 25);
  EXPECT_EQ(ed->term.last_row, 24);
  EXPECT_STREQ(ed->sres, "25");
}

TEST_F(Os2Resolution, FallbackLayoutsFitTheRowsWithoutRoomForOneMore) {
  struct Case {
    int rows, vres, cell_height;
  } cases[] = {{60, 480, 8}, {30, 480, 16}, {34, 480, 14}, {25, 400, 16},
               {28, 400, 14}, {50, 400, 8},  {21, 350, 16}, {43, 350, 8}};
  // A layout fits when one more row would not: 34 * 14 = 476 of 480 lines, and a 35th row would
  // need 490.
  for (const Case& c : cases) {
    const Os2ScanLayout* layout = os2_fallback_layout(c.rows);
    ASSERT_NE(layout, nullptr) << c.rows;
    EXPECT_EQ(layout->vres, c.vres) << c.rows;
    EXPECT_EQ(layout->cell_height, c.cell_height) << c.rows;
  }
  EXPECT_EQ(os2_fallback_layout(100), nullptr);
  // 40 rows of 8 lines leave room for more in 350, and 40 of 14 need 560.
  EXPECT_EQ(os2_fallback_layout(40), nullptr);
}

TEST_F(Os2Resolution, CloseRestoresTheModeFoundAtOpen) {
  ASSERT_TRUE(ed->term.set_resolution("20"));
  ed->term.close();
  EXPECT_EQ(current_mode().row, 25);
  os2::USHORT row = 0, col = 0;
  os2::VioGetCurPos(&row, &col, 0);
  // Closing leaves the cursor in the last cell of the restored screen.
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 79);
}

}  // namespace
