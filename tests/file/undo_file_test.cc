/*
 * Checks how undo history and the changed flag behave when files are read, saved and inserted.
 * Steps are cut by undo_next_command, so the helpers call it ahead of the command or insertion
 * they run. Each buffer has its own history, and the flag follows the text: it clears when undo or
 * redo brings back what was last saved or read.
 */
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "core/undo_history.h"
#include "edit/undo_commands.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

class UndoFiles : public FileTest {
 protected:
  static int command(CommandFunction fn) {
    undo_next_command();
    return fn(FALSE, 1);
  }
  static void type(const char* text) {
    undo_next_command();
    ASSERT_EQ(line_insert_string(text), TRUE);
  }
  static bool changed() { return ed->current_buffer->flags & BF_CHANGED; }
};

TEST_F(UndoFiles, ReadingAFileStartsAFreshHistory) {
  put("a.txt", "from disk\r\n");
  // Typed before the file buffer exists, so that the last undo can show main's history outlived
  // both reads of a.txt.
  type("in main ");
  ASSERT_EQ(find_file_buffer("a.txt", false), TRUE);
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_EQ(last_message(), "[Nothing to undo]");
  type("typed ");
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);  // no question before the read
  ASSERT_EQ(read_file_into_buffer("a.txt", false), TRUE);
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_EQ(buffer_text(), "from disk");
  // "main" keeps its own history.
  ASSERT_EQ(buffer_switch(buffer_find("main", false, 0)), TRUE);
  EXPECT_EQ(command(undo), TRUE);
  EXPECT_EQ(buffer_text(), "");
}

TEST_F(UndoFiles, SavingKeepsTheHistoryAndTheSavedTextCountsAsUnchanged) {
  put("a.txt", "one\r\n");
  ASSERT_EQ(find_file_buffer("a.txt", false), TRUE);
  type("a");
  // From here aone is the clean text: undoing b returns to it and clears the flag, undoing a
  // leaves it and sets the flag, and redo clears it again.
  ASSERT_EQ(command(save_file), TRUE);
  type("b");
  EXPECT_TRUE(changed());
  EXPECT_EQ(command(undo), TRUE);
  EXPECT_EQ(buffer_text(), "aone");
  EXPECT_FALSE(changed());
  EXPECT_EQ(command(undo), TRUE);
  EXPECT_EQ(buffer_text(), "one");
  EXPECT_TRUE(changed());
  EXPECT_EQ(command(redo), TRUE);
  EXPECT_FALSE(changed());
  EXPECT_EQ(get("a.txt"), "aone\r\n");
}

TEST_F(UndoFiles, InsertFileIsOneStep) {
  put("a.txt", "first\r\nlast\r\n");
  put("b.txt", "x\r\ny\r\n");
  ASSERT_EQ(find_file_buffer("a.txt", false), TRUE);
  // The header's prev is the last line, so x and y go in above last.
  ed->current_window->dot_line = ed->current_buffer->header->prev;
  undo_next_command();
  ASSERT_EQ(insert_file_at_dot("b.txt"), TRUE);
  EXPECT_EQ(buffer_text(), "first\nx\ny\nlast");
  EXPECT_EQ(command(undo), TRUE);
  EXPECT_EQ(buffer_text(), "first\nlast");
  EXPECT_FALSE(changed());
  EXPECT_EQ(command(redo), TRUE);
  EXPECT_EQ(buffer_text(), "first\nx\ny\nlast");
}

}  // namespace
