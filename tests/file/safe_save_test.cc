#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "file/emergency_copies.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

// Saves of files a rename would harm or cannot reach. The directory for
// temporary files and HOME are folders of the test directory, where no
// safety copy may stay behind.
class SafeSave : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    for (const char* name : {"TMP", "HOME"}) {
      std::string dir = dir_ + "/" + (name[0] == 'T' ? "tmp" : "home");
      std::filesystem::create_directories(dir);
      set_variable(name, dir);
    }
  }
  void TearDown() override {
    if (!locked_.empty()) set_immutable(locked_, false);
    FileTest::TearDown();
  }

  // Buffer "text" on the file, changed to `lines` lines of 1000 bytes.
  void edit(const char* name, int lines) {
    ASSERT_EQ(find_file_buffer(name, false), TRUE);
    const std::string line(1000, 'n');
    for (int i = 0; i < lines; ++i)
      ASSERT_EQ(buffer_append_line(ed->current_buffer, line.c_str()), TRUE);
    ed->current_buffer->flags |= BF_CHANGED;
  }

  // A directory in which no file can be made: read-only for a user; for
  // root, who may write anywhere, immutable where the file system allows.
  bool lock_directory(const std::string& dir) {
    if (geteuid() != 0) return chmod(dir.c_str(), 0555) == 0;
    if (!set_immutable(dir, true)) return false;
    locked_ = dir;
    return true;
  }

  static bool set_immutable(const std::string& dir, bool on) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  static ino_t inode(const char* name) {
    struct stat st;
    return stat(name, &st) == 0 ? st.st_ino : 0;
  }

  std::string locked_;
};

TEST_F(SafeSave, ALinkToAnotherFileSystemStaysALink) {
  std::string elsewhere = "/dev/shm/qw-file-test-XXXXXX";
  if (!std::filesystem::exists("/dev/shm") || mkdtemp(elsewhere.data()) == nullptr)
    GTEST_SKIP() << "no second file system";
  put(elsewhere + "/t.txt", "old\r\n");
  std::filesystem::create_symlink(elsewhere + "/t.txt", "link.txt");
  edit("link.txt", 1);
  int status = save_file(FALSE, 1);
  std::string message = last_message();
  std::string text = get(elsewhere + "/t.txt");
  auto beside_target = std::distance(std::filesystem::directory_iterator(elsewhere), {});
  std::filesystem::remove_all(elsewhere);
  EXPECT_EQ(status, TRUE);
  EXPECT_EQ(message, "[Wrote 2 lines]");
  EXPECT_EQ(text, "old\r\n" + std::string(1000, 'n') + "\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_EQ(beside_target, 1);  // no temporary file left with the target
  EXPECT_EQ(listing(), "home link.txt tmp");
  EXPECT_FALSE(ed->current_buffer->flags & BF_CHANGED);
}

TEST_F(SafeSave, WritableFileInAReadOnlyDirectoryIsWrittenInPlace) {
  std::filesystem::create_directories("ro");
  put("ro/f.txt", "old\r\n");
  ino_t before = inode("ro/f.txt");
  if (!lock_directory("ro")) GTEST_SKIP() << "no way to make a read-only directory";
  edit("ro/f.txt", 1);
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(last_message(), "[Wrote 2 lines]");
  EXPECT_EQ(get("ro/f.txt"), "old\r\n" + std::string(1000, 'n') + "\r\n");
  EXPECT_EQ(inode("ro/f.txt"), before);
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));  // the safety copy is gone

  // A write that fails half way gives the file its old text back.
  const std::string saved = get("ro/f.txt");
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(buffer_append_line(ed->current_buffer, std::string(1000, 'm').c_str()), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(past_the_size_limit(save_file), FALSE);
  EXPECT_EQ(get("ro/f.txt"), saved);
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));
  EXPECT_TRUE(ed->current_buffer->flags & BF_CHANGED);

  // The emergency copy, which cannot go beside the file, goes home.
  write_emergency_copies();
  EXPECT_EQ(get("home/f.txt.save").size(), 101u * 1002 + 5);
}

TEST_F(SafeSave, AFileWithOtherNamesIsWrittenInPlace) {
  put("a.txt", "old\r\n");
  ASSERT_EQ(link("a.txt", "b.txt"), 0);
  edit("a.txt", 1);
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  const std::string text = "old\r\n" + std::string(1000, 'n') + "\r\n";
  EXPECT_EQ(get("a.txt"), text);
  EXPECT_EQ(get("b.txt"), text);
  EXPECT_EQ(inode("a.txt"), inode("b.txt"));
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));

  // A failed write leaves both names with the old text.
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(buffer_append_line(ed->current_buffer, std::string(1000, 'm').c_str()), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(past_the_size_limit(save_file), FALSE);
  EXPECT_EQ(get("b.txt"), text);
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));

  // With the old text its time is back too: the file did not change on
  // disk, and the next save asks nothing.
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_FALSE(test_screen().starved);
  EXPECT_EQ(get("b.txt").size(), text.size() + 100 * 1002);
}

// A user who may write a file of someone else's but not give a new file
// that owner: a rename would hand the file to the user, and in a directory
// with the sticky bit it could not take the file's place at all. Root
// plays the user by taking nobody's identity for the save.
TEST_F(SafeSave, AFileOfAnotherOwnerKeepsItsOwnerAndInode) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to play a second user";
  constexpr uid_t NOBODY = 65534;
  ASSERT_EQ(chmod(".", 01777), 0);
  ASSERT_EQ(chmod("tmp", 0777), 0);
  for (const char* name : {"sticky.txt", "others.txt"}) {
    SCOPED_TRACE(name);
    put(name, "old\r\n");
    ASSERT_EQ(chmod(name, 0666), 0);
    ASSERT_EQ(chown(name, 0, 0), 0);
    ino_t before = inode(name);
    edit(name, 1);
    ASSERT_EQ(seteuid(NOBODY), 0);
    int status = save_file(FALSE, 1);
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(status, TRUE);
    EXPECT_EQ(last_message(), "[Wrote 2 lines]");
    EXPECT_EQ(get(name), "old\r\n" + std::string(1000, 'n') + "\r\n");
    struct stat st;
    ASSERT_EQ(stat(name, &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_ino, before);
    EXPECT_TRUE(std::filesystem::is_empty("tmp"));
    // Without the sticky bit the rename would have worked, and given the
    // file away.
    ASSERT_EQ(chmod(".", 0777), 0);
  }
  EXPECT_EQ(listing(), "home others.txt sticky.txt tmp");
}

TEST_F(SafeSave, PlantedTemporaryNamesNeitherStopNorCatchASave) {
  // The names the macro language's generator gives from its start, each a
  // link to a file of someone else's: once the source of the save's names.
  put("victim", "theirs");
  int16_t seed = ed->seed;
  for (int i = 0; i < 1000; ++i) {
    seed = int16_t(abs(int16_t(seed * 1721 + 10007)));
    std::string name = "k" + std::to_string(seed);
    if (!std::filesystem::is_symlink(name)) std::filesystem::create_symlink("victim", name);
  }
  put("keep.txt", "old\r\n");
  edit("keep.txt", 1);
  int16_t before = ed->seed;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("keep.txt"), "old\r\n" + std::string(1000, 'n') + "\r\n");
  EXPECT_EQ(get("victim"), "theirs");
  EXPECT_EQ(ed->seed, before);  // the macro language's numbers are its own
}

}  // namespace
