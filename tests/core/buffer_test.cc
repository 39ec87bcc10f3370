/*
 * Drives named buffers through their life: lookup and creation, switching a window between them,
 * clearing, deletion and the printed listing, then the commands that prompt for a name. The tests
 * work on the global editor `ed`, which start_test_editor() sets up, so that call comes first and
 * pointers into the model are taken after it. Replies to questions are queued with test_type()
 * before the call that reads them. Most checks then look straight at list order, window counts,
 * flags and the window's dot, because a wrong link or count there would only show up in a later
 * operation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/buffer_commands.h"
#include "core/line.h"
#include "core/window_commands.h"
#include "tests/core/text_fixture.h"

namespace {

// Walks the list in link order, hidden buffers included, so a test can compare both membership and
// position.
std::vector<std::string> buffer_names() {
  std::vector<std::string> names;
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next) names.push_back(bp->name);
  return names;
}

// Creation inserts a buffer before the first name that sorts after it, and nothing sorts the list
// again. Once "a" is renamed "z" in place, the search for the place of "bb" stops at "z" straight
// away, so "bb" lands ahead of "b" as well.
TEST(BufferFind, KeepsNameOrderAtCreationOnly) {
  start_test_editor();
  Buffer* b = buffer_find("b", true, 0);
  Buffer* a = buffer_find("a", true, 0);
  buffer_find("c", true, 0);
  EXPECT_EQ(buffer_names(),
            (std::vector<std::string>{"[List]", "[Screens]", "a", "b", "c", "main"}));
  std::strcpy(a->name, "z");
  buffer_find("bb", true, 0);
  EXPECT_EQ(buffer_names(),
            (std::vector<std::string>{"[List]", "[Screens]", "bb", "z", "b", "c", "main"}));
  // Lookup goes by the present name and is case-sensitive: "B" does not match "b", and the name
  // "a" vanished with the rename.
  EXPECT_EQ(buffer_find("b", false, 0), b);
  EXPECT_EQ(buffer_find("B", false, 0), nullptr);
  EXPECT_EQ(buffer_find("a", false, 0), nullptr);
}

// A new buffer copies the global modes at creation and takes its flags from the third argument. It
// starts active, and its saved dot is on the header line because there is no text line yet.
TEST(BufferFind, NewBuffersTakeTheGlobalModes) {
  start_test_editor();
  ed->global_modes = MD_WRAP | MD_EXACT;
  Buffer* bp = buffer_find("fresh", true, BF_INVISIBLE);
  EXPECT_EQ(bp->modes, MD_WRAP | MD_EXACT);
  EXPECT_EQ(bp->flags, BF_INVISIBLE);
  EXPECT_EQ(bp->active, TRUE);
  EXPECT_EQ(bp->dot_line, bp->header);
}

TEST(BufferFind, OutOfMemoryMakesNoBuffer) {
  start_test_editor();
  // With the limit set to what is already in use, the next allocation fails. The limit is lifted
  // before the second lookup, which shows that no half-made buffer was left in the list.
  ed->memory.limit = ed->memory.in_use;
  EXPECT_EQ(buffer_find("x", true, 0), nullptr);
  ed->memory.limit = SIZE_MAX;
  EXPECT_EQ(buffer_find("x", false, 0), nullptr);
}

// The search for the next visible buffer starts after the current one and goes round the list end.
// It yields null, not the current buffer, when no other visible one exists.
TEST(BufferDefaultNext, WrapsAndSkipsHiddenBuffers) {
  start_test_editor();
  EXPECT_EQ(buffer_default_next(), nullptr);  // only "main" is visible
  Buffer* a = buffer_find("a", true, 0);
  buffer_find("b", true, BF_INVISIBLE);
  EXPECT_EQ(buffer_default_next(), a);  // main is last: wraps past the hidden ones
  buffer_switch(a);
  EXPECT_STREQ(buffer_default_next()->name, "main");
}

// When the last window leaves a buffer, the window's dot and marks are stored in the buffer, and
// they come back when it is shown again. The buffer entered meanwhile has no marks, so the
// window's mark 3 must become null rather than keep pointing into the text left behind.
TEST(BufferSwitch, SavesAndRestoresPositions) {
  start_test_editor();
  set_lines({"one", "two"});
  put_dot(1, 2);
  ed->current_window->mark_line[3] = line_at(0);
  Buffer* main_buffer = ed->current_buffer;
  Buffer* other = buffer_find("other", true, 0);
  ASSERT_EQ(buffer_switch(other), TRUE);
  EXPECT_EQ(main_buffer->window_count, 0);
  EXPECT_EQ(other->window_count, 1);
  EXPECT_EQ(ed->current_buffer, other);
  EXPECT_EQ(ed->current_window->dot_line, other->header);
  EXPECT_EQ(ed->current_window->mark_line[3], nullptr);
  // The window now shows other text, so it must be flagged for a new framing.
  EXPECT_TRUE(ed->current_window->flags & WF_FORCE);
  ASSERT_EQ(buffer_switch(main_buffer), TRUE);
  EXPECT_EQ(line_index(ed->current_window->dot_line), 1);
  EXPECT_EQ(ed->current_window->dot_offset, 2);
  EXPECT_EQ(ed->current_window->mark_line[3], line_at(0));
}

TEST(BufferSwitch, CopiesTheDotOfAnotherWindowOnTheBuffer) {
  start_test_editor();
  set_lines({"one", "two", "three"});
  ASSERT_EQ(split_current_window(TRUE, 1), TRUE);
  put_dot(2, 4);
  ed->current_window->mark_line[0] = line_at(1);
  Buffer* other = buffer_find("other", true, 0);
  // The split with argument 1 keeps the current window on top, so the next one in the list is the
  // new lower window.
  Window* lower = ed->window_list->next;
  make_window_current(lower);
  buffer_switch(other);
  buffer_switch(buffer_find("main", false, 0));
  EXPECT_EQ(line_index(lower->dot_line), 2);
  EXPECT_EQ(lower->dot_offset, 4);
  EXPECT_EQ(lower->mark_line[0], line_at(1));
}

// Changed text in a hidden buffer is dropped without a prompt.
TEST(BufferClear, AHiddenChangedBufferIsClearedWithoutAQuestion) {
  start_test_editor();
  Buffer* bp = buffer_find("hidden", true, BF_INVISIBLE);
  buffer_append_line(bp, "text");
  bp->flags |= BF_CHANGED;
  EXPECT_EQ(buffer_clear(bp), TRUE);
  // No key was taken from the input and none was asked for, which proves that no question was put.
  EXPECT_TRUE(test_screen().input_next == 0 && !test_screen().starved);
  EXPECT_EQ(buffer_text(bp), "");
  EXPECT_FALSE(bp->flags & BF_CHANGED);
}

// Only TRUE means cleared, so a caller has to treat any other result as "text still there". After
// a "y" the window's dot moves to the header, since the line it was on is gone.
TEST(BufferClear, AChangedBufferAsksAndKeepsItsTextOnNo) {
  start_test_editor();
  set_lines({"keep"});
  ed->current_buffer->flags |= BF_CHANGED;
  test_type("n");
  EXPECT_NE(buffer_clear(ed->current_buffer), TRUE);
  EXPECT_EQ(buffer_text(), "keep");
  test_type("y");
  EXPECT_EQ(buffer_clear(ed->current_buffer), TRUE);
  EXPECT_EQ(buffer_text(), "");
  EXPECT_EQ(ed->current_window->dot_line, ed->current_buffer->header);
}

// The text model asks through its hooks; with none filled (no command
// layer above it) nothing is thrown away.
TEST(BufferClear, WithoutAnyoneToAskAChangedBufferKeepsItsText) {
  start_test_editor();
  // Empty hooks leave buffer_clear() no way to ask, and it then answers as if the reply were no.
  ed->text_model_hooks = TextModelHooks{};
  set_lines({"keep"});
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(buffer_clear(ed->current_buffer), FALSE);
  EXPECT_EQ(buffer_text(), "keep");
  EXPECT_TRUE(test_screen().input_next == 0 && !test_screen().starved);
}

// Two states block deletion: a window shows the buffer, or exec_level is above zero because it is
// running. Each has its own message, and once exec_level is back at 0 the same buffer can be
// deleted, text and all.
TEST(BufferDelete, RefusesShownAndExecutingBuffers) {
  start_test_editor();
  EXPECT_EQ(buffer_delete(ed->current_buffer), FALSE);
  EXPECT_STREQ(ed->last_message, "Buffer is being displayed");
  Buffer* bp = buffer_find("macro", true, 0);
  bp->exec_level = 1;
  EXPECT_EQ(buffer_delete(bp), FALSE);
  EXPECT_STREQ(ed->last_message, "%Can not kill an executing buffer");
  bp->exec_level = 0;
  buffer_append_line(bp, "x");
  EXPECT_EQ(buffer_delete(bp), TRUE);
  EXPECT_EQ(buffer_find("macro", false, 0), nullptr);
}

// The first columns hold "@" for an active buffer, "*" for a changed one and "#" for a truncated
// one, followed by one letter or dot per mode. Size counts a line break for each line: "ab" and
// "cde" give 2 + 1 + 3 + 1 = 7.
TEST(BufferList, ListsEveryColumn) {
  start_test_editor();
  Buffer* main_buffer = ed->current_buffer;
  buffer_append_line(main_buffer, "ab");
  buffer_append_line(main_buffer, "cde");
  main_buffer->flags |= BF_CHANGED;
  main_buffer->modes = MD_WRAP | MD_REP;
  Buffer* named = buffer_find("fifteen-letters", true, 0);
  std::strcpy(named->file_name, "f.txt");
  named->active = FALSE;
  named->flags |= BF_TRUNCATED;
  Buffer* short_name = buffer_find("c", true, 0);
  std::strcpy(short_name->file_name, "/tmp/c.c");
  buffer_find("secret", true, BF_INVISIBLE);
  // Set only after the buffers exist, so "E" shows in the Global Modes row and not in theirs.
  ed->global_modes = MD_EXACT;
  ASSERT_EQ(buffer_list_build(false), TRUE);
  EXPECT_EQ(buffer_lines(ed->list_buffer),
            (std::vector<std::string>{
                "ACT   Modes      Size Buffer          File",
                "--- --------- ------- --------------- ----",
                "    ...E......         Global Modes",
                "@   ..........       0 c              /tmp/c.c",
                "  # ..........       0 fifteen-letters f.txt",
                "@*  W........R       7 main ",
            }));
  // With true the hidden buffers are listed too: the six rows above plus "[List]", "[Screens]" and
  // "secret" make nine.
  ASSERT_EQ(buffer_list_build(true), TRUE);
  EXPECT_EQ(buffer_lines(ed->list_buffer).size(), 9u);
}

// 1001 lines of 9999 bytes plus a break each come to 1001 * 10000 = 10010000, one digit more than
// the seven-wide column. The row grows by one place and no digit is lost. Index 3 is the first
// buffer row, after two heading rows and the global modes.
TEST(BufferList, WidensTheSizeColumnForEightDigits) {
  start_test_editor();
  std::string line(9999, 'x');
  for (int i = 0; i < 1001; ++i) buffer_append_line(ed->current_buffer, line.c_str());
  ASSERT_EQ(buffer_list_build(false), TRUE);
  EXPECT_EQ(buffer_lines(ed->list_buffer)[3], "@   .......... 10010000 main ");
}

}  // namespace

namespace {

// What record_hook() saw on its latest run. A hook is a plain function pointer and cannot capture,
// so the values go through these globals.
Buffer* hook_saw_current = nullptr;
Buffer* hook_saw_shown = nullptr;

int record_hook(int, int16_t) {
  hook_saw_current = ed->current_buffer;
  hook_saw_shown = ed->current_window->buffer;
  return TRUE;
}

// exbhook runs before the switch, while the old buffer is still current. bufhook runs after it,
// when both the current buffer and the window are already on the new one.
TEST(BufferSwitch, HooksRunOnTheBufferLeftAndTheBufferShown) {
  start_test_editor();
  Buffer* main_buffer = ed->current_buffer;
  Buffer* other = buffer_find("other", true, 0);
  ed->exbhook = KeyBinding{0, BIND_COMMAND, record_hook, nullptr};
  buffer_switch(other);
  EXPECT_EQ(hook_saw_current, main_buffer);
  // Cleared so that only bufhook records during the second switch.
  ed->exbhook = KeyBinding{};
  ed->bufhook = KeyBinding{0, BIND_COMMAND, record_hook, nullptr};
  buffer_switch(main_buffer);
  EXPECT_EQ(hook_saw_current, main_buffer);
  EXPECT_EQ(hook_saw_shown, main_buffer);
}

// A buffer with a file name and active FALSE has not been read yet; the first switch to it loads
// the file and makes it active. The final line break of the file ends "beta" and does not add an
// empty third line, and the dot starts on the first line.
TEST(BufferSwitch, ReadsADeferredFileIntoTheBufferItShows) {
  start_test_editor();
  std::string path = testing::TempDir() + "deferred.txt";
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  std::fputs("alpha\nbeta\n", fp);
  std::fclose(fp);
  Buffer* bp = buffer_find("deferred.txt", true, 0);
  std::strcpy(bp->file_name, path.c_str());
  bp->active = FALSE;
  ASSERT_EQ(buffer_switch(bp), TRUE);
  EXPECT_EQ(buffer_text(bp), "alpha\nbeta");
  EXPECT_EQ(bp->active, TRUE);
  EXPECT_EQ(ed->current_window->dot_line, bp->header->next);
  EXPECT_EQ(ed->current_window->dot_offset, 0);
  // The text must go into the buffer being shown, not into the one that was current when the
  // switch began.
  EXPECT_EQ(buffer_text(buffer_find("main", false, 0)), "");
  std::remove(path.c_str());
}

}  // namespace

namespace {

// An argument to select_buffer() makes the buffer invisible, which keeps it out of both
// next_buffer() and the plain listing. It can still be current.
TEST(BufferCommands, SelectWithAnArgumentHidesTheBuffer) {
  start_test_editor();
  buffer_find("a", true, 0);
  test_type("secret\r");
  ASSERT_EQ(select_buffer(TRUE, 1), TRUE);
  Buffer* secret = ed->current_buffer;
  EXPECT_STREQ(secret->name, "secret");
  EXPECT_TRUE(secret->flags & BF_INVISIBLE);
  ASSERT_EQ(next_buffer(FALSE, 1), TRUE);  // wraps past the hidden listings
  EXPECT_STREQ(ed->current_buffer->name, "a");
  ASSERT_EQ(next_buffer(TRUE, 2), TRUE);  // main, then a again: secret is skipped
  EXPECT_STREQ(ed->current_buffer->name, "a");
  // A count of zero is refused rather than taken as "stay here".
  EXPECT_EQ(next_buffer(TRUE, 0), FALSE);
  ASSERT_EQ(buffer_list_build(false), TRUE);
  // Line text is bounded by `used`, so the string is built with that length instead of relying on
  // a terminator.
  for (Line* lp = ed->list_buffer->header->next; lp != ed->list_buffer->header; lp = lp->next)
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lp->text()), size_t(lp->used)).find("secret"),
              std::string::npos);
}

TEST(BufferCommands, NextBufferFailsWithNoOtherVisibleBuffer) {
  start_test_editor();
  EXPECT_EQ(next_buffer(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->current_buffer->name, "main");
}

// A name held by another buffer is not an error: the command prompts again, which is why two
// replies are queued. The last call finds no keys left and keeps the old name.
TEST(BufferCommands, NameBufferAsksAgainForATakenName) {
  start_test_editor();
  buffer_find("taken", true, 0);
  test_type("taken\rfree\r");
  ASSERT_EQ(name_buffer(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->current_buffer->name, "free");
  test_type("free\r");
  EXPECT_EQ(name_buffer(FALSE, 1), TRUE);  // its own name is allowed
  EXPECT_EQ(name_buffer(FALSE, 1), FALSE);  // aborted
  EXPECT_STREQ(ed->current_buffer->name, "free");
}

TEST(BufferCommands, DeleteAndUnmark) {
  start_test_editor();
  buffer_find("gone", true, 0);
  test_type("gone\r");
  ASSERT_EQ(delete_buffer(FALSE, 1), TRUE);
  EXPECT_EQ(buffer_find("gone", false, 0), nullptr);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(any_buffer_changed(), TRUE);
  ASSERT_EQ(unmark_buffer(FALSE, 1), TRUE);
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_EQ(any_buffer_changed(), FALSE);
  // A change flag on the hidden listing does not count as unsaved work.
  ed->list_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(any_buffer_changed(), FALSE);
}

TEST(BufferCommands, ListBuffersShowsTheListingReadOnly) {
  start_test_editor();
  // Turns off pop-up lists so that the listing goes into a real window, whose count can be
  // checked.
  ed->popflag = false;
  ASSERT_EQ(list_buffers(FALSE, 1), TRUE);
  EXPECT_EQ(ed->list_buffer->window_count, 1);
  EXPECT_TRUE(ed->list_buffer->modes & MD_VIEW);
  EXPECT_STREQ(ed->current_buffer->name, "main");
}

}  // namespace

namespace {

// Names are cut to MAX_BUFFER_NAME - 1 bytes. The lookup has to cut in the same way, or the second
// call would miss the buffer and create another with an identical name.
TEST(BufferFind, ALongNameIsCutAndFoundAgain) {
  start_test_editor();
  const char* name = "a-buffer-name-far-longer-than-thirty-one-bytes";
  Buffer* bp = buffer_find(name, true, 0);
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(std::strlen(bp->name), size_t(MAX_BUFFER_NAME - 1));
  EXPECT_EQ(buffer_find(name, true, 0), bp);
}

}  // namespace
