/*
 * Checks how files get into buffers, whether found by name, viewed or inserted at the dot, and
 * what protects the file on disk after an incomplete read. find_file_buffer() shows a buffer that
 * already holds the file and reads from disk only if there is none. A read that stops early sets
 * BF_TRUNCATED, which makes save_file() ask before it writes. The tests work on the state in ed,
 * and replies to prompts must be queued with test_type() before the call.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "display/update.h"
#include "file/file_commands.h"
#include "file/file_io.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

// Counts from 1, starting after the header, which is not a line of text. There is no check for the
// end, so the number must not exceed the lines in the buffer.
Line* line_at(Buffer* bp, int number) {
  Line* lp = bp->header->next;
  while (--number > 0) lp = lp->next;
  return lp;
}

std::string text_of(const Line* lp) {
  return std::string(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
}

Buffer* buffer_named(const char* name) { return buffer_find(name, false, 0); }

class FindFile : public FileTest {};

TEST_F(FindFile, ReadsTheFileIntoANewBuffer) {
  put("notes.txt", "one\r\ntwo\r\n");
  EXPECT_EQ(find_file_buffer("notes.txt", false), TRUE);
  Buffer* bp = ed->current_buffer;
  EXPECT_STREQ(bp->name, "notes.txt");
  EXPECT_STREQ(bp->file_name, "notes.txt");
  // The last line end closes line two and does not start an empty third line.
  EXPECT_EQ(buffer_text(), "one\ntwo");
  EXPECT_EQ(last_message(), "[Read 2 lines]");
  EXPECT_EQ(ed->current_window->buffer, bp);
  EXPECT_EQ(ed->current_window->dot_line, bp->header->next);
  EXPECT_EQ(bp->flags & BF_CHANGED, 0);
}

TEST_F(FindFile, LineCountMessages) {
  // Text without a line end still counts as a line, LF alone ends one as well as CR LF does, and 0
  // takes the singular "line".
  const std::pair<const char*, const char*> cases[] = {
      {"", "[Read 0 line]"}, {"x", "[Read 1 line]"}, {"a\nb\nc\n", "[Read 3 lines]"}};
  for (auto [bytes, message] : cases) {
    put("f.txt", bytes);
    EXPECT_EQ(read_file_into_buffer("f.txt", false), TRUE);
    EXPECT_EQ(last_message(), message);
  }
}

TEST_F(FindFile, OldBufferIsShownWithoutReading) {
  put("a.txt", "first\r\n");
  ASSERT_EQ(find_file_buffer("a.txt", false), TRUE);
  Buffer* a = ed->current_buffer;
  put("a.txt", "changed on disk\r\n");
  ASSERT_EQ(find_file_buffer("other.txt", false), FALSE);
  EXPECT_EQ(find_file_buffer("a.txt", false), TRUE);
  EXPECT_EQ(ed->current_buffer, a);
  EXPECT_EQ(last_message(), "[Old buffer]");
  EXPECT_EQ(buffer_text(a), "first");
}

TEST_F(FindFile, NameConflictAsksForABufferName) {
  std::filesystem::create_directories("x");
  std::filesystem::create_directories("y");
  put("x/data", "from x");
  put("y/data", "from y");
  put("z", "");
  ASSERT_EQ(find_file_buffer("x/data", false), TRUE);
  Buffer* first = ed->current_buffer;

  // The buffer name is the last part of the path, so y/data clashes with the buffer "data" made
  // for x/data.
  test_type("other\r");
  EXPECT_EQ(find_file_buffer("y/data", false), TRUE);
  EXPECT_STREQ(ed->current_buffer->name, "other");
  EXPECT_EQ(buffer_text(), "from y");
  EXPECT_EQ(buffer_text(first), "from x");

  // A new name that is taken as well is asked about again; an empty reply
  // then reads the file into the buffer of the name asked about last.
  put("w/data", "");
  std::filesystem::create_directories("w");
  put("w/data", "from w");
  test_type("other\r\r");
  EXPECT_EQ(find_file_buffer("w/data", false), TRUE);
  EXPECT_EQ(ed->current_buffer, buffer_named("other"));
  EXPECT_EQ(buffer_text(), "from w");
  EXPECT_STREQ(ed->current_buffer->file_name, "w/data");

  test_type("\x07");
  EXPECT_EQ(find_file_buffer("z", false), TRUE);  // no conflict: z is free
  test_type("\x07");
  put("x/z", "");
  // The buffer z exists since the call above, so x/z does clash, and the abort answers the prompt.
  EXPECT_EQ(find_file_buffer("x/z", false), ABORT);
}

TEST_F(FindFile, NewFile) {
  // FALSE does not mean that nothing was done: the buffer is made, named after the file and shown,
  // but nothing is written to disk.
  EXPECT_EQ(find_file_buffer("fresh.txt", false), FALSE);
  EXPECT_EQ(last_message(), "[New file]");
  EXPECT_STREQ(ed->current_buffer->name, "fresh.txt");
  EXPECT_STREQ(ed->current_buffer->file_name, "fresh.txt");
  EXPECT_EQ(buffer_text(), "");
  EXPECT_FALSE(exists("fresh.txt"));
}

TEST_F(FindFile, ASpellingInAnotherCaseFindsTheOldBuffer) {
  put("README.md", "first\r\n");
  Buffer* readme = buffer_find("README.md", true, 0);
  strcpy(readme->file_name, "README.md");  // as the command line names it
  readme->active = FALSE;
  ASSERT_EQ(buffer_switch(readme), TRUE);
  EXPECT_EQ(find_file_buffer("readme.md", false), TRUE);
  EXPECT_EQ(ed->current_buffer, readme);
  EXPECT_EQ(last_message(), "[Old buffer]");
}

TEST_F(FindFile, EitherSeparatorFindsTheOldBuffer) {
  std::filesystem::create_directories("src/lib");
  put("src/lib/x.c", "int x;\r\n");
  ASSERT_EQ(find_file_buffer("src/lib/x.c", false), TRUE);
  Buffer* x = ed->current_buffer;
  // With no file to look up, the other spellings of this name can be matched only against the file
  // name kept in the buffer.
  ASSERT_EQ(find_file_buffer("new/y.c", false), FALSE);  // not on disk yet
  Buffer* y = ed->current_buffer;
  const std::pair<const char*, Buffer*> cases[] = {
      {"src\\lib\\x.c", x}, {"SRC\\Lib/X.C", x}, {"new\\y.c", y}, {"NEW\\Y.C", y}};
  for (const auto& [name, buffer] : cases) {
    EXPECT_EQ(find_file_buffer(name, false), TRUE) << name;
    EXPECT_EQ(ed->current_buffer, buffer) << name;
    EXPECT_EQ(last_message(), "[Old buffer]") << name;
  }
  // The buffer without a file is not the current directory's.
  EXPECT_EQ(find_file_buffer(".", false), FALSE);
  EXPECT_EQ(last_message(), "Cannot read file: Is a directory");
}

// A file that exists exactly as typed comes first; case is ignored only when there is none. So
// mixed.txt opens a second buffer although MiXeD.txt is loaded, while MIXED.TXT, which is not on
// disk, falls back to a buffer already there. The listing at the end shows that no third file was
// made.
TEST_F(FindFile, ANameThatExistsAsTypedWinsOverAnotherCase) {
  put("MiXeD.txt", "upper\r\n");
  put("mixed.txt", "lower\r\n");
  ASSERT_EQ(find_file_buffer("MiXeD.txt", false), TRUE);
  Buffer* upper = ed->current_buffer;
  EXPECT_STREQ(upper->file_name, "MiXeD.txt");
  EXPECT_EQ(buffer_text(), "upper");
  ASSERT_EQ(buffer_append_line(upper, "saved"), TRUE);
  upper->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("MiXeD.txt"), "upper\r\nsaved\r\n");
  EXPECT_EQ(get("mixed.txt"), "lower\r\n");

  // The other spelling is the other file, not the old buffer; a spelling
  // that exists in neither form finds a file by ignoring case as before.
  ASSERT_EQ(find_file_buffer("mixed.txt", false), TRUE);
  Buffer* lower = ed->current_buffer;
  EXPECT_NE(lower, upper);
  EXPECT_EQ(buffer_text(), "lower");
  EXPECT_EQ(find_file_buffer("MIXED.TXT", false), TRUE);
  EXPECT_EQ(ed->current_buffer, lower);
  EXPECT_EQ(last_message(), "[Old buffer]");
  EXPECT_EQ(find_file_buffer("MiXeD.txt", false), TRUE);
  EXPECT_EQ(ed->current_buffer, upper);
  EXPECT_EQ(listing(), "MiXeD.txt mixed.txt");
}

TEST_F(FindFile, DosNamesAreLowerCased) {
  // The drive and the backslashes stay in the file name; the buffer name is what follows the last
  // backslash.
  EXPECT_EQ(find_file_buffer("D:\\WORK\\NOTES.TXT", false), FALSE);
  EXPECT_STREQ(ed->current_buffer->name, "notes.txt");
  EXPECT_STREQ(ed->current_buffer->file_name, "d:\\work\\notes.txt");
}

TEST_F(FindFile, OnlyRegularFilesAreRead) {
  // Opening a fifo for reading normally blocks until a writer comes, so a plain open here would
  // hang the test.
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  std::filesystem::create_directories("adir");
  const std::pair<const char*, const char*> cases[] = {
      {"fifo", "Not a regular file"}, {"/dev/null", "Not a regular file"},
      {"adir", "Cannot read file: Is a directory"}};
  Buffer* main = ed->current_buffer;
  ASSERT_EQ(buffer_append_line(main, "kept"), TRUE);
  strcpy(main->file_name, "mine.txt");
  for (auto [name, message] : cases) {
    SCOPED_TRACE(name);
    // Nothing waits for a writer, and every buffer stays as it was: no
    // buffer is made, none is cleared (so nothing asks to discard changes).
    main->flags = BF_CHANGED;
    EXPECT_EQ(find_file_buffer(name, false), FALSE);
    EXPECT_EQ(last_message(), message);
    EXPECT_EQ(ed->current_buffer, main);
    EXPECT_EQ(read_file_into_buffer(name, false), FALSE);
    EXPECT_EQ(last_message(), message);
    main->flags = 0;
    EXPECT_EQ(insert_file_at_dot(name), FALSE);
    EXPECT_EQ(main->flags, 0);
    EXPECT_EQ(buffer_text(main), "kept");
    EXPECT_STREQ(main->file_name, "mine.txt");
    EXPECT_EQ(file_exists(name), FALSE);
  }
  EXPECT_EQ(buffer_find("fifo", false, 0), nullptr);
  // No keys were queued, so a prompt would have starved.
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(FindFile, AnEntryThatCannotBeOpenedIsNoNewFile) {
  std::filesystem::create_symlink("nowhere", "dangling");
  EXPECT_EQ(find_file_buffer("dangling", false), FALSE);
  EXPECT_EQ(last_message(), "Cannot read file: No such file or directory");
  // The link itself exists although its target does not, so this is a failed read and not a new
  // file. The flag makes a later save ask before it writes.
  EXPECT_TRUE(ed->current_buffer->flags & BF_TRUNCATED);
}

TEST_F(FindFile, OverlongNameIsRefusedNotCut) {
  std::string name(MAX_FILE_NAME, 'n');
  // This is the name that would result if the long one were cut to leave room for its final zero.
  // The file is there so that a cut would show: it would be read here and overwritten below.
  put(name.substr(0, MAX_FILE_NAME - 1), "cut");
  EXPECT_EQ(find_file_buffer(name.c_str(), false), FALSE);
  EXPECT_EQ(last_message(), "File name too long");
  EXPECT_STREQ(ed->current_buffer->name, "main");
  EXPECT_EQ(write_buffer_to_file(name.c_str(), "w"), FALSE);
  EXPECT_EQ(get(name.substr(0, MAX_FILE_NAME - 1)), "cut");
}

TEST_F(FindFile, OverlongLineTruncatesTheRead) {
  // The file has 6 + 40002 + 7 = 40015 bytes. Its third line is longer than a line can be, so the
  // read ends there and keeps the two lines before it; "after" is not reached.
  put("big.txt", "a\r\nb\r\n" + std::string(40000, 'x') + "\r\nafter\r\n");
  EXPECT_EQ(find_file_buffer("big.txt", false), TRUE);
  EXPECT_EQ(last_message(), "[LINE TOO LONG, Read 2 lines]");
  EXPECT_EQ(buffer_text(), "a\nb");
  Buffer* bp = ed->current_buffer;
  EXPECT_TRUE(bp->flags & BF_TRUNCATED);

  // Saving it asks first; only yes writes over the file.
  bp->flags |= BF_CHANGED;
  test_type("n");
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Aborted]");
  EXPECT_EQ(get("big.txt").size(), 40015u);
  test_type("y");
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("big.txt"), "a\r\nb\r\n");
}

TEST_F(FindFile, CtrlZWithTextAfterItTruncatesTheRead) {
  struct Case {
    std::string bytes;
    const char* message;
    bool truncated;
  };
  const Case cases[] = {
      {"a\r\nb\r\n\x1a", "[Read 2 lines]", false},  // the DOS end marker
      {"a\r\nb\x1a", "[Read 2 lines]", false},
      {"a\r\n\x1a\r\nmore\r\n", "[STOPPED AT CTRL-Z, Read 1 line]", true},
      {"a\r\nb\x1a\x1a", "[STOPPED AT CTRL-Z, Read 2 lines]", true},
  };
  // Also with the Ctrl-Z as the last byte of the reader's first chunk.
  for (int chunk : {FILE_CHUNK_SIZE, 4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.bytes);
      // With chunks of 4, the third case has its Ctrl-Z as the fourth byte, so the reader must
      // fetch the next chunk to learn that text follows. A single Ctrl-Z at the very end is
      // dropped without a warning; in the last case the second one counts as text after the first.
      ed->chunk_size = chunk;
      put("z.txt", c.bytes);
      EXPECT_EQ(read_file_into_buffer("z.txt", false), TRUE);
      EXPECT_EQ(last_message(), c.message);
      EXPECT_EQ(bool(ed->current_buffer->flags & BF_TRUNCATED), c.truncated);
    }
  }
  ed->chunk_size = FILE_CHUNK_SIZE;
  // The mode line shows the cut, and saving asks first.
  update(false);
  EXPECT_EQ(test_row(23).substr(0, 4), "#===");
  ed->current_buffer->flags |= BF_CHANGED;
  test_type("n");
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Aborted]");
  EXPECT_EQ(get("z.txt"), "a\r\nb\x1a\x1a");
}

TEST_F(FindFile, RunningOutOfMemoryKeepsWhatWasRead) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += "a line of text\r\n";
  put("many.txt", bytes);
  // Room for a few hundred lines at most: the read stops, keeping them.
  ed->memory.limit = ed->memory.in_use + 8000;
  EXPECT_EQ(read_file_into_buffer("many.txt", false), TRUE);
  std::string message = last_message();
  ASSERT_EQ(message.rfind("[OUT OF MEMORY, Read ", 0), 0u) << message;
  int read = std::stoi(message.substr(strlen("[OUT OF MEMORY, Read ")));
  EXPECT_GT(read, 10);
  EXPECT_LT(read, 1000);
  // A line has 14 characters and a newline stands between lines, so n lines make 15n - 1 bytes:
  // whole lines are kept, none in part.
  EXPECT_EQ(buffer_text().size(), size_t(read) * 15 - 1);
  EXPECT_TRUE(ed->current_buffer->flags & BF_TRUNCATED);
}

TEST_F(FindFile, ViewFile) {
  put("seen.txt", "look\r\n");
  test_type("seen.txt\r");
  EXPECT_EQ(view_file(FALSE, 1), TRUE);
  EXPECT_TRUE(ed->current_buffer->modes & MD_VIEW);
  test_type("unseen.txt\r");
  EXPECT_EQ(view_file(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->current_buffer->name, "unseen.txt");
  // A file that is not there yet gets an ordinary buffer that can be edited.
  EXPECT_FALSE(ed->current_buffer->modes & MD_VIEW);
}

class InsertFile : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    put("five.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    put("ins.txt", "A\r\nB\r\n");
    ASSERT_EQ(find_file_buffer("five.txt", false), TRUE);
    Window* wp = ed->current_window;
    wp->dot_line = line_at(ed->current_buffer, 5);
    wp->dot_offset = 1;
  }
};

TEST_F(InsertFile, GoesBeforeTheDotLineAndSpansARegion) {
  test_type("ins.txt\r");
  EXPECT_EQ(insert_file(FALSE, 1), TRUE);
  Buffer* bp = ed->current_buffer;
  Window* wp = ed->current_window;
  EXPECT_EQ(buffer_text(), "1\n2\n3\n4\nA\nB\n5\n6");
  EXPECT_EQ(last_message(), "[Inserted 2 lines]");
  EXPECT_EQ(wp->dot_line, line_at(bp, 7));
  EXPECT_EQ(wp->dot_offset, 0);
  EXPECT_EQ(wp->mark_line[0], line_at(bp, 5));
  EXPECT_EQ(wp->mark_offset[0], 0);
  EXPECT_TRUE(bp->flags & BF_CHANGED);
}

TEST_F(InsertFile, YankFlagLeavesTheDotOnTheInsertedText) {
  ed->yankflag = true;
  test_type("ins.txt\r");
  EXPECT_EQ(insert_file(FALSE, 1), TRUE);
  EXPECT_EQ(text_of(ed->current_window->dot_line), "A");
}

TEST_F(InsertFile, AtTheEndAndIntoAnEmptyBuffer) {
  Window* wp = ed->current_window;
  // The header as dot line means the place after the last line, so inserting before it appends to
  // the text.
  wp->dot_line = ed->current_buffer->header;
  EXPECT_EQ(insert_file_at_dot("ins.txt"), TRUE);
  EXPECT_EQ(buffer_text(), "1\n2\n3\n4\n5\n6\nA\nB");
  EXPECT_EQ(wp->dot_line, ed->current_buffer->header);
}

TEST_F(InsertFile, MissingFileAndViewMode) {
  EXPECT_EQ(insert_file_at_dot("none.txt"), FALSE);
  EXPECT_EQ(last_message(), "[No such file]");
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
  ed->current_buffer->modes |= MD_VIEW;
  // No file name is queued: view mode refuses the command before it prompts.
  EXPECT_EQ(insert_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Key illegal in VIEW mode]");
}

}  // namespace
