/*
 * Drives the screen commands the way a user would, with names fed in as typed input, and checks
 * what they leave in the global editor state `ed`. The screen list has the current screen at its
 * head, and `ed->window_list` has to be that screen's window chain after a switch. Each test
 * begins with start_test_editor, which gives a fresh MAIN screen, so no test depends on another.
 * The checks cover list order, window counts per buffer, the terminal area kept per screen, saved
 * dots and the text of the screen listing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line.h"
#include "core/screen_commands.h"
#include "core/window_commands.h"
#include "tests/core/text_fixture.h"

namespace {

// Index 0 is the current screen, because the list is kept in order of most recent selection.
std::vector<std::string> screen_names() {
  std::vector<std::string> names;
  for (Screen* sp = ed->screen_list; sp; sp = sp->next) names.push_back(sp->name);
  return names;
}

// The answer is queued before the command runs, since the command reads the name from the input. A
// name that is not in the list yet makes a new screen, which is how the tests create theirs.
int find(const char* name) {
  test_type(std::string(name) + "\r");
  return find_screen(FALSE, 1);
}

TEST(Screens, HundredsOfScreensOnOneBufferKeepItFromBeingDeleted) {
  start_test_editor(25, 80);
  Buffer* main_buffer = ed->current_buffer;
  for (int i = 0; i < 255; ++i)
    ASSERT_NE(screen_create(("s" + std::to_string(i)).c_str(), main_buffer), nullptr);
  // The starting window plus 255 new ones make 256, a count that would wrap to 0 in eight bits and
  // let the delete below go through.
  EXPECT_EQ(main_buffer->window_count, 256u);
  EXPECT_EQ(buffer_delete(main_buffer), FALSE);
  EXPECT_STREQ(ed->last_message, "Buffer is being displayed");
}

TEST(Screens, APopupShowsOnTheCurrentScreenWhenAnotherScreenShowsTheBuffer) {
  start_test_editor(25, 80);
  // With popflag off a popup takes a real window instead of leaving the layout alone.
  ed->popflag = false;
  Buffer* listing = buffer_find("listing", true, BF_INVISIBLE);
  buffer_append_line(listing, "row");
  ASSERT_EQ(window_popup(listing), TRUE);
  ASSERT_EQ(find("B"), TRUE);
  ASSERT_EQ(ed->window_list->next, nullptr);
  // The listing already has a window on MAIN. A window on another screen can't be seen from B, so
  // the popup must open one here too.
  ASSERT_EQ(window_popup(listing), TRUE);
  ASSERT_NE(ed->window_list->next, nullptr);
  EXPECT_EQ(ed->window_list->next->buffer, listing);
  EXPECT_EQ(ed->current_window, ed->window_list);
  EXPECT_EQ(listing->window_count, 2);
}

TEST(Screens, StartUpMakesMainWithOneFullWindow) {
  start_test_editor(25, 80);
  ASSERT_NE(ed->screen_list, nullptr);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"MAIN"}));
  EXPECT_EQ(ed->window_list, ed->screen_list->first_window);
  // Of the 25 rows, one goes to the mode line and one to the message line.
  EXPECT_EQ(ed->current_window->rows, 23);
  EXPECT_STREQ(ed->current_buffer->name, "main");
  EXPECT_EQ(ed->current_buffer->window_count, 1);
}

TEST(Screens, OrderFollowsTheMostRecentSelection) {
  start_test_editor(25, 80);
  ASSERT_EQ(find("A"), TRUE);
  EXPECT_STREQ(ed->last_message, "[Switched to screen A]");
  ASSERT_EQ(find("B"), TRUE);
  // A is selected, then B, then MAIN, and each selection moves that screen to the front. Cycling
  // brings the last screen to the front instead, so three cycles over three screens give back the
  // first order.
  ASSERT_EQ(find("MAIN"), TRUE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"MAIN", "B", "A"}));
  cycle_screens(FALSE, 1);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"A", "MAIN", "B"}));
  cycle_screens(FALSE, 1);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"B", "A", "MAIN"}));
  cycle_screens(FALSE, 1);
  EXPECT_EQ(screen_names()[0], "MAIN");
  EXPECT_EQ(ed->window_list, ed->screen_list->first_window);
}

TEST(Screens, FindingTheCurrentScreenChangesNothing) {
  start_test_editor(25, 80);
  ASSERT_EQ(find("MAIN"), TRUE);
  EXPECT_EQ(std::string(ed->last_message).find("Switched"), std::string::npos);
  EXPECT_EQ(screen_names().size(), 1u);
}

TEST(Screens, ANewScreenShowsTheCurrentBufferAtTheDotWithoutMarks) {
  start_test_editor(25, 80);
  set_lines({"one", "two"});
  put_dot(1, 2);
  // A mark is set in the old window so that the null mark in the new one proves marks are not
  // copied along with the dot.
  ed->current_window->mark_line[0] = line_at(0);
  Buffer* bp = ed->current_buffer;
  ASSERT_EQ(find("NEW"), TRUE);
  Window* wp = ed->current_window;
  EXPECT_EQ(wp->buffer, bp);
  EXPECT_EQ(line_index(wp->dot_line), 1);
  EXPECT_EQ(wp->dot_offset, 2);
  EXPECT_EQ(wp->mark_line[0], nullptr);
  EXPECT_EQ(bp->window_count, 2);
  EXPECT_EQ(wp->rows, 23);
}

TEST(Screens, EachScreenKeepsItsTerminalArea) {
  start_test_editor(25, 80);
  ASSERT_EQ(find("SMALL"), TRUE);
  change_screen_size(TRUE, 12);
  change_screen_width(TRUE, 40);
  ASSERT_EQ(find("MAIN"), TRUE);
  // last_row counts from 0: 25 rows give 24 here, and the 12 rows of SMALL give 11 further down.
  EXPECT_EQ(ed->term.last_row, 24);
  EXPECT_EQ(ed->term.cols, 80);
  ASSERT_EQ(find("SMALL"), TRUE);
  EXPECT_EQ(ed->term.last_row, 11);
  EXPECT_EQ(ed->term.cols, 40);
}

TEST(Screens, DeletingAScreenSavesTheOnlyViewOfItsBuffer) {
  start_test_editor(25, 80);
  ASSERT_EQ(find("OTHER"), TRUE);
  Buffer* bp = buffer_find("notes", true, 0);
  buffer_switch(bp);
  buffer_append_line(bp, "first");
  buffer_append_line(bp, "second");
  // put_dot works on the current window and buffer, so it comes after the switch to the new buffer
  // and after its lines exist.
  put_dot(1, 3);
  ASSERT_EQ(find("MAIN"), TRUE);
  test_type("OTHER\r");
  ASSERT_EQ(delete_screen(FALSE, 1), TRUE);
  EXPECT_EQ(screen_names(), (std::vector<std::string>{"MAIN"}));
  EXPECT_EQ(bp->window_count, 0);
  // No window shows the buffer any more, so the dot found after this switch can only come from
  // what the deletion stored.
  buffer_switch(bp);
  EXPECT_EQ(line_index(ed->current_window->dot_line), 1);
  EXPECT_EQ(ed->current_window->dot_offset, 3);
}

TEST(Screens, DeleteRefusesTheCurrentAndUnknownScreens) {
  start_test_editor(25, 80);
  test_type("MAIN\r");
  EXPECT_EQ(delete_screen(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "%Can't delete current screen");
  test_type("NONE\r");
  EXPECT_EQ(delete_screen(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such screen]");
}

TEST(Screens, ListingCutsNamesAndWrapsBufferLists) {
  // Five splits in a row need a tall screen: a 23-row window would shrink to 11, 5 and 2 rows, and
  // a 2-row window can't be split.
  start_test_editor(80, 80);
  ed->popflag = false;
  ASSERT_EQ(find("A-SCREEN-NAME-OF-20C"), TRUE);
  const char* names[] = {"alpha-buffer-one", "bravo-buffer-two", "charlie-buffer-3",
                         "delta-buffer-four", "echo-buffer-five"};
  for (const char* name : names) {
    ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
    buffer_switch(buffer_find(name, true, 0));
  }
  ASSERT_EQ(find("MAIN"), TRUE);
  ASSERT_EQ(list_screens(FALSE, 1), TRUE);
  std::vector<std::string> lines = buffer_lines(ed->screens_buffer);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Screen         Buffers");
  EXPECT_EQ(lines[1], "------         -------");
  EXPECT_EQ(lines[2], "MAIN           main");
  // The name column is 15 wide, so the 20-character name is cut and runs straight into the first
  // buffer name. This line is 66 long; the next name with its blank would make 83, past the limit
  // of 78, so it moves to a continuation line. Each split leaves the current window on top, hence
  // the newest buffer comes first.
  EXPECT_EQ(lines[3],
            "A-SCREEN-NAME-Oecho-buffer-five delta-buffer-four charlie-buffer-3");
  EXPECT_EQ(lines[4], "               bravo-buffer-two alpha-buffer-one main");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 78u);
  EXPECT_TRUE(ed->screens_buffer->modes & MD_VIEW);
}

}  // namespace

namespace {

TEST(Screens, RedrawingRepaintsBackToFrontAndKeepsTheOrder) {
  start_test_editor(25, 80);
  ASSERT_EQ(find("A"), TRUE);
  ASSERT_EQ(find("B"), TRUE);
  std::vector<std::string> order = screen_names();
  redraw_screens(ed->screen_list);
  EXPECT_EQ(screen_names(), order);
  // After the repaint the live window list and current buffer must again belong to the screen at
  // the head.
  EXPECT_EQ(ed->window_list, ed->screen_list->first_window);
  EXPECT_EQ(ed->current_buffer, ed->current_window->buffer);
}

}  // namespace
