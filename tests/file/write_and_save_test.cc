/*
 * Drives the write, append, save and rename commands against real files and checks what they leave
 * behind: the bytes on disk, the message, and the buffer's name and changed flag. Commands that
 * prompt take their answers from test_type, so the keys must be queued before the call. Directory
 * listings catch stray temporary files, while inode numbers and file types tell a file written in
 * place from one that was replaced. The failures are real ones from the system, such as a size
 * limit, a full device or a broken link.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

class WriteAndSave : public FileTest {};

TEST_F(WriteAndSave, WriteFileTakesTheNewName) {
  put("in.txt", "text\r\n");
  ASSERT_EQ(find_file_buffer("in.txt", false), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  test_type("out.txt\r");
  EXPECT_EQ(write_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("out.txt"), "text\r\n");
  EXPECT_EQ(last_message(), "[Wrote 1 line]");
  EXPECT_STREQ(ed->current_buffer->file_name, "out.txt");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
  // An empty answer to the name prompt makes the command return FALSE without writing.
  test_type("\r");
  EXPECT_EQ(write_file(FALSE, 1), FALSE);
}

TEST_F(WriteAndSave, AppendFileKeepsTheNameAndNeverUsesATemporary) {
  put("in.txt", "a\r\nb\r\n");
  put("log.txt", "old\r\n");
  ASSERT_EQ(find_file_buffer("in.txt", false), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  test_type("log.txt\r");
  EXPECT_EQ(append_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("log.txt"), "old\r\na\r\nb\r\n");
  EXPECT_STREQ(ed->current_buffer->file_name, "in.txt");
  // Appending counts as saving the text even though the buffer stays tied to in.txt.
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
  EXPECT_EQ(listing(), "in.txt log.txt");
}

TEST_F(WriteAndSave, SafeSaveReplacesTheFileKeepingItsModeBits) {
  put("keep.txt", "old\r\n");
  // A mode unlike the usual one for new files, so a replacement that forgot to copy the bits would
  // show up below.
  ASSERT_EQ(chmod("keep.txt", 0640), 0);
  ASSERT_EQ(find_file_buffer("keep.txt", false), TRUE);
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "new"), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("keep.txt"), "old\r\nnew\r\n");
  EXPECT_EQ(last_message(), "[Wrote 2 lines]");
  struct stat st;
  ASSERT_EQ(stat("keep.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(listing(), "keep.txt");  // no temporary file is left
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
}

TEST_F(WriteAndSave, SafeSaveKeepsTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process can give a file away";
  put("theirs.txt", "old\r\n");
  // Neither id is that of the running process, so a new file gets them only if the save hands it
  // over explicitly.
  ASSERT_EQ(chown("theirs.txt", 1234, 5678), 0);
  ASSERT_EQ(find_file_buffer("theirs.txt", false), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  struct stat st;
  ASSERT_EQ(stat("theirs.txt", &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
}

TEST_F(WriteAndSave, SaveWithoutSafeSaveWritesInPlace) {
  ed->ssave = false;
  put("p.txt", "old\r\n");
  ASSERT_EQ(find_file_buffer("p.txt", false), TRUE);
  struct stat before;
  ASSERT_EQ(stat("p.txt", &before), 0);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  struct stat after;
  ASSERT_EQ(stat("p.txt", &after), 0);
  // A rename would bring in a new inode; the same number means the existing file was opened and
  // rewritten.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

// The cases build on one buffer, and each removes or passes the obstacle of the one before: first
// no change, then no name, then narrowing, then VIEW mode.
TEST_F(WriteAndSave, SaveFileRules) {
  Buffer* bp = ed->current_buffer;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);  // unchanged: nothing to do
  EXPECT_EQ(listing(), "");
  bp->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "No file name");
  strcpy(bp->file_name, "n.txt");
  bp->flags |= BF_NARROWED;
  // Ctrl-G answers the question that saving a narrowed buffer asks, and the file must not be
  // created.
  test_type("\x07");
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Aborted]");
  EXPECT_FALSE(exists("n.txt"));
  // Narrowing has to go first, or its question would come up in the VIEW case too.
  bp->flags &= uint8_t(~BF_NARROWED);
  bp->modes |= MD_VIEW;
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "[Key illegal in VIEW mode]");
}

TEST_F(WriteAndSave, FullDiskLeavesTheOriginalAndNoTemporary) {
  put("keep.txt", "original\r\n");
  ASSERT_EQ(find_file_buffer("keep.txt", false), TRUE);
  // 10 MB, more than the writer holds back, so the failure meets a line.
  const std::string line(1000, 'w');
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(buffer_append_line(ed->current_buffer, line.c_str()), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  int status = past_the_size_limit(save_file);
  // Taken right after the command, before other calls could put up a message of their own.
  std::string message = last_message();
  EXPECT_EQ(status, FALSE);
  EXPECT_EQ(message, "Write I/O error: File too large");
  EXPECT_EQ(get("keep.txt"), "original\r\n");
  EXPECT_EQ(listing(), "keep.txt");
  // The flag must survive a failed save, or the editor would treat the unsaved lines as written.
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
}

// A file that a failed write made holds only part of the text: it goes.
// A file that a failed append met keeps its old text and no more.
TEST_F(WriteAndSave, AFailedWriteLeavesNoNewFile) {
  put("in.txt", "original\r\n");
  ASSERT_EQ(find_file_buffer("in.txt", false), TRUE);
  const std::string line(1000, 'w');
  // At 1002 bytes a line with its CR LF this is about 100 KB, little enough to be held back until
  // the close, so the error comes from closing and not from a line as in the 10 MB case.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(buffer_append_line(ed->current_buffer, line.c_str()), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  for (auto command : {write_file, append_file}) {
    // Both commands prompt for the name, so it is queued again on each pass.
    test_type("new.txt\r");
    EXPECT_EQ(past_the_size_limit(command), FALSE);
    EXPECT_EQ(last_message(), "Error closing file: File too large");
    EXPECT_EQ(listing(), "in.txt");
  }
  EXPECT_STREQ(ed->current_buffer->file_name, "in.txt");
  put("old.txt", "old\r\n");
  test_type("old.txt\r");
  EXPECT_EQ(past_the_size_limit(append_file), FALSE);
  // Comparing at most 64 bytes is enough to see any appended text, since the old content is only 5
  // bytes long.
  EXPECT_EQ(get("old.txt").substr(0, 64), "old\r\n");  // short, should it fail
}

TEST_F(WriteAndSave, ReadOnlyFileAndDirectoryAreRefused) {
  put("ro.txt", "precious\r\n");
  ASSERT_EQ(chmod("ro.txt", 0444), 0);
  ASSERT_EQ(find_file_buffer("ro.txt", false), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), FALSE);
  EXPECT_EQ(last_message(), "Cannot open file for writing: Permission denied");
  EXPECT_EQ(get("ro.txt"), "precious\r\n");
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);
  std::filesystem::create_directories("d");
  // Called directly, without the prompt and checks of the commands, to reach the error of opening
  // each kind of target.
  EXPECT_EQ(write_buffer_to_file("d", "w"), FALSE);
  EXPECT_EQ(last_message(), "Cannot open file for writing: Is a directory");
  EXPECT_EQ(listing(), "d ro.txt");
  // A link that leads nowhere is refused for what it is.
  std::filesystem::create_symlink("missing/x.txt", "dangling");
  std::filesystem::create_symlink("loop", "loop");
  EXPECT_EQ(write_buffer_to_file("dangling", "w"), FALSE);
  EXPECT_EQ(last_message(), "Cannot open file for writing: No such file or directory");
  EXPECT_EQ(write_buffer_to_file("loop", "w"), FALSE);
  EXPECT_EQ(last_message(), "Cannot open file for writing: Too many levels of symbolic links");
}

// Follows links and answers false for a missing name, so the same test serves before a write, to
// skip, and after it, to see that the device is still there.
bool is_char_device(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// A device of our own where the system lets us make one, so that a fault
// cannot replace the machine's own.
std::string device(const char* name, int minor) {
  // Major 1 holds the memory devices on Linux, where minor 7 is full and minor 3 is null. Without
  // the privilege mknod fails and the system's own node is used.
  if (mknod(name, S_IFCHR | 0666, makedev(1, minor)) == 0) return name;
  return std::string("/dev/") + name;
}

TEST_F(WriteAndSave, DevicesAndFifosAreWrittenToNeverReplaced) {
  const std::string full = device("full", 7), null = device("null", 3);
  if (!is_char_device(full) || !is_char_device(null)) GTEST_SKIP() << "no devices";
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "one"), TRUE);
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "two"), TRUE);
  EXPECT_EQ(write_buffer_to_file(full.c_str(), "w"), FALSE);
  // The full device accepts an open but fails writes with ENOSPC, so the error arises while
  // writing and not while opening.
  EXPECT_EQ(last_message(), "Write I/O error: No space left on device");
  EXPECT_TRUE(is_char_device(full));

  EXPECT_EQ(write_buffer_to_file(null.c_str(), "w"), TRUE);
  EXPECT_EQ(last_message(), "[Wrote 2 lines]");
  EXPECT_TRUE(is_char_device(null));

  // A FIFO without a reader is refused at once; with one, the lines go to it.
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  EXPECT_EQ(write_buffer_to_file("fifo", "w"), FALSE);
  EXPECT_EQ(last_message(), "Cannot open file for writing: No such device or address");
  // O_NONBLOCK lets the reading end open at once with no writer there. It must stay open through
  // the write, which would otherwise be refused as above.
  int reader = open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(write_buffer_to_file("fifo", "w"), TRUE);
  char got[16] = "";
  // Two lines of three letters, each with CR LF, make 10 bytes. The zeroed 16-byte array keeps the
  // text terminated for the comparison.
  EXPECT_EQ(read(reader, got, sizeof got), 10);
  EXPECT_STREQ(got, "one\r\ntwo\r\n");
  close(reader);
  struct stat st;
  ASSERT_EQ(lstat("fifo", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(WriteAndSave, SafeSaveOfALinkReplacesTheLinkedFile) {
  std::filesystem::create_directories("real");
  put("real/t.txt", "old\r\n");
  std::filesystem::create_symlink("real/t.txt", "link.txt");
  ASSERT_EQ(find_file_buffer("link.txt", false), TRUE);
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "more"), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  // The save has to resolve the link first; renaming over link.txt itself would turn it into a
  // plain file and leave real/t.txt with the old text.
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_EQ(get("real/t.txt"), "old\r\nmore\r\n");
}

TEST_F(WriteAndSave, AFileChangedOnDiskIsOverwrittenOnlyWhenConfirmed) {
  put("shared.txt", "mine\r\n");
  ASSERT_EQ(find_file_buffer("shared.txt", false), TRUE);
  Buffer* bp = ed->current_buffer;
  // Unchanged on disk: saved without a question, again and again.
  for (int i = 0; i < 2; ++i) {
    bp->flags |= BF_CHANGED;
    EXPECT_EQ(save_file(FALSE, 1), TRUE);
    EXPECT_EQ(last_message(), "[Wrote 1 line]");
  }
  // No keys were queued, so a question would have run out of input and set starved.
  EXPECT_FALSE(test_screen().starved);

  // Another program writes the file: a new size, or the same size at
  // another time.
  for (bool same_size : {false, true}) {
    SCOPED_TRACE(same_size);
    // The buffer's file is 6 bytes: theirs with CR LF makes 8, a change of size, while ther with
    // CR LF makes 6 and can be told only by its time.
    put("shared.txt", same_size ? "ther\r\n" : "theirs\r\n");
    if (same_size) {
      // Sets a modification time far in the past and leaves the access time alone, so the
      // difference does not hang on the clock's resolution.
      timespec times[2] = {{0, UTIME_OMIT}, {1234567, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, "shared.txt", times, 0), 0);
    }
    const std::string theirs = get("shared.txt");
    bp->flags |= BF_CHANGED;
    // Answering n must leave the other program's text alone and the buffer still changed, so that
    // the next save asks again and y can overwrite.
    test_type("n");
    EXPECT_EQ(save_file(FALSE, 1), FALSE);
    EXPECT_EQ(last_message(), "[Aborted]");
    EXPECT_EQ(get("shared.txt"), theirs);
    test_type("y");
    EXPECT_EQ(save_file(FALSE, 1), TRUE);
    EXPECT_EQ(get("shared.txt"), "mine\r\n");
  }

  // A file written under a new name, or renamed, is known afresh.
  test_type("other.txt\r");
  ASSERT_EQ(write_file(FALSE, 1), TRUE);
  bp->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  put("third.txt", "someone's\r\n");
  // The new name belongs to a file that already exists with other text, yet the save that follows
  // overwrites it without a question.
  test_type("third.txt\r");
  ASSERT_EQ(change_file_name(FALSE, 1), TRUE);
  bp->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("third.txt"), "mine\r\n");
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(WriteAndSave, ChangeFileName) {
  Buffer* bp = ed->current_buffer;
  // VIEW mode is set to show that giving the buffer a new name clears it.
  bp->modes |= MD_VIEW;
  test_type("renamed.txt\r");
  EXPECT_EQ(change_file_name(FALSE, 1), TRUE);
  EXPECT_STREQ(bp->file_name, "renamed.txt");
  EXPECT_FALSE(bp->modes & MD_VIEW);
  // Here an empty answer is valid and takes the name away, unlike in write_file.
  test_type("\r");
  EXPECT_EQ(change_file_name(FALSE, 1), TRUE);
  EXPECT_STREQ(bp->file_name, "");
  // Ctrl-G after some letters drops them: the command returns ABORT, not FALSE, and the name stays
  // as it was.
  test_type("abc\x07");
  EXPECT_EQ(change_file_name(FALSE, 1), ABORT);
  EXPECT_STREQ(bp->file_name, "");
}

TEST_F(WriteAndSave, RestrictedModeRefusesFileCommands) {
  ed->restricted_mode = true;
  // No keys are queued, so a command that prompted before checking the mode would be caught by
  // starved at the end.
  for (CommandFunction command : {read_file, insert_file, find_file, view_file, write_file,
                                  append_file, change_file_name, change_working_directory}) {
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(last_message(), "[That command is RESTRICTED]");
  }
  EXPECT_FALSE(test_screen().starved);  // refused before any prompt
}

}  // namespace
