/*
 * Shows a list buffer over the window text with pop_up_list() and checks the pages, the prompt and
 * what becomes of the key that ends the list. A test fills the listing, queues the keys with
 * test_type() before the call, and then compares the recorded screen. A space is consumed, while
 * another key is pushed back for the next reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/prompt.h"
#include "core/line.h"
#include "display/message_line.h"
#include "display/update.h"
#include "tests/display/screen_picture.h"
#include "tests/support/test_editor.h"

namespace {

using Rows = std::vector<std::string>;

// The rule drawn under the last item of a list.
const std::string CLOSING(42, '-');

struct PopUpListTest : ::testing::Test {
  Buffer* listing = nullptr;
  void SetUp() override {
    start_test_editor(25, 80);
    load_lines({"window text"});
    update(true);
    listing = ed->list_buffer;
  }
  // Items count from 0, so on the first page an item's number is also its screen row.
  void fill(int lines) {
    for (int i = 0; i < lines; ++i) buffer_append_line(listing, ("item " + std::to_string(i)).c_str());
  }
};

TEST_F(PopUpListTest, ShortListWaitsWithoutMoreAndHandsTheKeyBack) {
  fill(3);
  std::string before = buffer_text(listing);
  EXPECT_EQ(pop_up_list(listing), TRUE);
  EXPECT_EQ(screen_rows(0, 5), (Rows{"item 0", "item 1", "item 2", CLOSING, ""}));
  EXPECT_EQ(screen_rows(24, 1), Rows{""});
  // No key was queued, so the wait runs dry: the screen is marked starved and the key handed back
  // is 7.
  EXPECT_TRUE(test_screen().starved);
  EXPECT_TRUE(ed->pushed_back_present);
  EXPECT_EQ(ed->pushed_back_key, 7);
  // The closing rule is only on the screen; the listing must not gain it as a line.
  EXPECT_EQ(buffer_text(listing), before);
  // The list overwrote the window's rows, so the window has to ask for a full redraw, or the next
  // update would leave items standing.
  EXPECT_TRUE(ed->current_window->flags & WF_HARD);
  update(true);
  EXPECT_EQ(screen_rows(0, 2), (Rows{"window text", ""}));
}

TEST_F(PopUpListTest, SpaceEndsAShortListQuietly) {
  fill(3);
  test_type(" ");
  pop_up_list(listing);
  EXPECT_FALSE(ed->pushed_back_present);
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(PopUpListTest, HandedBackKeyIsReadNext) {
  fill(3);
  test_type("q");
  pop_up_list(listing);
  EXPECT_EQ(next_raw_key(), 'q');
  EXPECT_FALSE(ed->pushed_back_present);
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(PopUpListTest, LongListShowsMoreAndStopsOnAnotherKey) {
  fill(30);
  pop_up_list(listing);
  std::string mode_line = "==== Quenwick 3.11 () == main ==";
  mode_line += std::string(80 - mode_line.size(), '=');
  // The page takes rows 0 to 22, so item 22 is its last; the mode line on row 23 stays and the
  // prompt uses the message line.
  EXPECT_EQ(screen_rows(21, 4), (Rows{"item 21", "item 22", mode_line, "--- more ---"}));
  EXPECT_TRUE(ed->pushed_back_present);
  EXPECT_EQ(ed->pushed_back_key, 7);
}

// The key that turns the page was typed ahead, so the first page is never
// drawn; the second is drawn over what the first left in the rows.
TEST_F(PopUpListTest, SpaceTurnsToTheNextPage) {
  fill(30);
  test_type(" ");
  pop_up_list(listing);
  // The seven items left over, 23 to 29, fill rows 0 to 6 and the rule takes row 7. Row 8 still
  // holds item 8 of the first page.
  EXPECT_EQ(screen_rows(0, 9), (Rows{"item 23", "item 24", "item 25", "item 26", "item 27", "item 28",
                                     "item 29", CLOSING, "item 8"}));
  EXPECT_EQ(ed->pushed_back_key, 7);
}

TEST_F(PopUpListTest, ListEndingOneRowShortOfThePageIsStillShown) {
  // 21 items and the rule take 22 of the 23 text rows.
  fill(21);
  pop_up_list(listing);
  EXPECT_EQ(screen_rows(20, 3), (Rows{"item 20", CLOSING, ""}));
  EXPECT_TRUE(test_screen().starved);
  EXPECT_TRUE(ed->pushed_back_present);
}

}  // namespace
