/*
 * Checks the copies of changed buffers that write_emergency_copies() leaves under names ending in
 * .save, beside the file or else in HOME or TMP. Each test builds buffers in memory, makes the
 * call, then looks at the directories and the bytes written. The rules tested are that nothing
 * already on disk is overwritten, that one failure does not end the run, and that the contents are
 * those an ordinary save would write.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/region_commands.h"
#include "file/cipher.h"
#include "file/emergency_copies.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"
#include "tests/support/test_terminal.h"

namespace {

// The flags go in last, so they replace whatever appending the lines has set; a buffer made with 0
// counts as unchanged. An empty file_name stands for a buffer that belongs to no file.
Buffer* make_buffer(const char* name, const char* file_name, uint8_t flags,
                    std::initializer_list<const char*> lines) {
  Buffer* bp = buffer_find(name, true, 0);
  EXPECT_NE(bp, nullptr);
  for (const char* l : lines) EXPECT_EQ(buffer_append_line(bp, l), TRUE);
  snprintf(bp->file_name, sizeof bp->file_name, "%s", file_name);
  bp->flags = flags;
  return bp;
}

// HOME and TMP lead into the test directory, where the copies that cannot
// go beside their file are looked for.
class EmergencyCopies : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    // These two directories appear in listing(), so a result of "home tmp" means that no copy was
    // left beside the files.
    std::filesystem::create_directories("home");
    std::filesystem::create_directories("tmp");
    set_variable("HOME", dir_ + "/home");
    set_variable("TMP", dir_ + "/tmp");
  }
};

TEST_F(EmergencyCopies, OnlyChangedVisibleBuffersAndNeverTheOriginal) {
  put("a.txt", "old\r\n");
  put("b.txt", "kept\r\n");
  put("a.txt.save", "stale copy");
  make_buffer("a.txt", "a.txt", BF_CHANGED, {"new", "", "text"});
  make_buffer("b.txt", "b.txt", 0, {"kept"});
  make_buffer("[hidden]", "", BF_INVISIBLE | BF_CHANGED, {"secret"});
  make_buffer("scratch", "", BF_CHANGED, {"typed"});
  make_buffer("odd/../name", "", BF_CHANGED, {"x"});
  // The buffer the editor starts with must not add a copy of its own to the listing.
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);

  write_emergency_copies();

  // The copy of an earlier run is kept; this copy takes the next name.
  EXPECT_EQ(listing(), "a.txt a.txt.save a.txt.save.1 b.txt home odd_.._name.save scratch.save tmp");
  EXPECT_EQ(get("a.txt.save"), "stale copy");
  EXPECT_EQ(get("a.txt.save.1"), "new\r\n\r\ntext\r\n");
  EXPECT_EQ(get("scratch.save"), "typed\r\n");
  // A buffer without a file gives its own name to the copy, with each '/' turned into '_' so that
  // the name cannot lead into another directory.
  EXPECT_EQ(get("odd_.._name.save"), "x\r\n");
  EXPECT_EQ(get("a.txt"), "old\r\n");
  EXPECT_EQ(get("b.txt"), "kept\r\n");
  // The copies are not saves: the buffers are still changed.
  EXPECT_TRUE(buffer_find("a.txt", false, 0)->flags & BF_CHANGED);
}

TEST_F(EmergencyCopies, OneFailureDoesNotStopTheRest) {
  Buffer* bp = make_buffer("nokey", "nokey.txt", BF_CHANGED, {"private"});
  // Crypt mode with no key set is what makes this copy fail.
  bp->modes |= MD_CRYPT;
  make_buffer("later", "later.txt", BF_CHANGED, {"here"});
  ml_write("[earlier]");
  write_emergency_copies();
  EXPECT_EQ(get("later.txt.save"), "here\r\n");
  EXPECT_FALSE(exists("later.txt"));
  // The failure is not shown on a terminal that may be gone.
  EXPECT_EQ(last_message(), "[earlier]");
  EXPECT_TRUE(ed->discmd);
}

TEST_F(EmergencyCopies, PlantedLinksAreNeverFollowed) {
  put("victim", "theirs");
  std::filesystem::create_symlink("victim", "notes.txt.save");
  std::filesystem::create_symlink("absent", "notes.txt.save.1");
  put("notes.txt", "old\r\n");
  ASSERT_EQ(chmod("notes.txt", 0640), 0);
  make_buffer("notes.txt", "notes.txt", BF_CHANGED, {"mine"});
  write_emergency_copies();
  // Both links count as names already taken, the dangling one too, so the copy goes to .save.2. A
  // check that followed links would find .save.1 free and create "absent" through it. The copy
  // also takes over the 0640 of the file it stands for.
  EXPECT_EQ(get("victim"), "theirs");
  EXPECT_FALSE(exists("absent"));
  EXPECT_EQ(get("notes.txt.save.2"), "mine\r\n");
  struct stat st;
  ASSERT_EQ(stat("notes.txt.save.2", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(EmergencyCopies, WhereNoCopyCanBeMadeBesideItGoesHomeThenToTmp) {
  make_buffer("lost", "no/such/dir/lost.txt", BF_CHANGED, {"gone"});
  write_emergency_copies();
  // The missing directory is dropped and only the last part of the file name is used. In the
  // second run HOME is missing as well, which leaves TMP.
  EXPECT_EQ(get("home/lost.txt.save"), "gone\r\n");
  setenv("HOME", (dir_ + "/no/home").c_str(), 1);
  write_emergency_copies();
  EXPECT_EQ(get("tmp/lost.txt.save"), "gone\r\n");
}

TEST_F(EmergencyCopies, ACopyThatCannotBeWrittenWholeIsRemoved) {
  // A file size limit fails the writes as a full disk would, everywhere.
  const std::string line(1000, 'w');
  Buffer* bp = make_buffer("big", "big.txt", BF_CHANGED, {});
  for (int i = 0; i < 200; ++i) ASSERT_EQ(buffer_append_line(bp, line.c_str()), TRUE);
  {
    // The limit lasts until the end of this block, so the checks below run without it. They look
    // in all three places, since a part of a copy could be left in any of them.
    const FileSizeLimit limit;
    write_emergency_copies();
  }
  EXPECT_EQ(listing(), "home tmp");
  EXPECT_TRUE(std::filesystem::is_empty("home"));
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));
}

TEST_F(EmergencyCopies, LineEndsAreThoseOfASave) {
  snprintf(ed->lterm, sizeof ed->lterm, "%s", "\n");
  make_buffer("u.txt", "u.txt", BF_CHANGED, {"one", "two"});
  write_emergency_copies();
  EXPECT_EQ(get("u.txt.save"), "one\ntwo\n");
}

TEST_F(EmergencyCopies, NarrowedBufferIsCopiedWhole) {
  Buffer* bp = ed->current_buffer;
  for (const char* l : {"above", "shown", "below"}) ASSERT_EQ(buffer_append_line(bp, l), TRUE);
  Window* wp = ed->current_window;
  // The second line becomes the dot line and the mark goes to the start of the third, so the
  // region is just "shown".
  wp->dot_line = bp->header->next->next;
  wp->dot_offset = 0;
  wp->mark_line[0] = wp->dot_line->next;
  wp->mark_offset[0] = 0;
  ASSERT_EQ(narrow_to_region(FALSE, 1), TRUE);
  ASSERT_EQ(buffer_text(), "shown");
  snprintf(bp->file_name, sizeof bp->file_name, "%s", "n.txt");
  bp->flags |= BF_CHANGED;

  write_emergency_copies();

  EXPECT_EQ(get("n.txt.save"), "above\r\nshown\r\nbelow\r\n");
  EXPECT_EQ(buffer_text(), "shown");
}

TEST_F(EmergencyCopies, EncipheredBufferIsCopiedAsASaveWouldWriteIt) {
  Buffer* bp = ed->current_buffer;
  bp->modes |= MD_CRYPT;
  test_type("k3y\r");
  ASSERT_EQ(set_encryption_key(FALSE, 1), TRUE);
  for (const char* l : {"private words", "more"}) ASSERT_EQ(buffer_append_line(bp, l), TRUE);
  ASSERT_EQ(write_buffer_to_file("saved.txt", "w"), TRUE);
  snprintf(bp->file_name, sizeof bp->file_name, "%s", "c.txt");
  bp->flags |= BF_CHANGED;

  write_emergency_copies();

  EXPECT_EQ(get("c.txt.save").find("private"), std::string::npos);
  // Equal bytes also show that the cipher starts afresh from the key for each file written.
  EXPECT_EQ(get("c.txt.save"), get("saved.txt"));
}

TEST_F(EmergencyCopies, EncipheredBufferWithoutAKeyIsNotWrittenInPlainText) {
  Buffer* bp = make_buffer("nokey", "nokey.txt", BF_CHANGED, {"private"});
  bp->modes |= MD_CRYPT;
  write_emergency_copies();
  // A copy refused beside the file must not turn up in HOME or TMP either.
  EXPECT_EQ(listing(), "home tmp");
  EXPECT_TRUE(std::filesystem::is_empty("home"));
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));
}

}  // namespace
