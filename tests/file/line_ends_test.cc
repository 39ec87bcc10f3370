#include <cstring>
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "file/emergency_copies.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

class LineEnds : public FileTest {
 protected:
  // Reads the file, changes its text and saves it: the bytes saved.
  std::string edited_and_saved(const std::string& bytes) {
    put("f.txt", bytes);
    EXPECT_EQ(read_file_into_buffer("f.txt", false), TRUE);
    EXPECT_EQ(buffer_append_line(ed->current_buffer, "added"), TRUE);
    ed->current_buffer->flags |= BF_CHANGED;
    EXPECT_EQ(save_file(FALSE, 1), TRUE);
    return get("f.txt");
  }
};

TEST_F(LineEnds, AFileKeepsTheLineEndsOfItsFirstLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"#!/bin/sh\necho hi\n", "#!/bin/sh\necho hi\nadded\n"},
      {"dos\r\ntext\r\n", "dos\r\ntext\r\nadded\r\n"},
      {"no line end", "no line end\r\nadded\r\n"},
      {"", "added\r\n"},
      // The first line decides; later line ends follow it.
      {"unix\nthen dos\r\n", "unix\nthen dos\nadded\n"},
      {"dos\r\nthen unix\n", "dos\r\nthen unix\r\nadded\r\n"},
  };
  for (auto [bytes, saved] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(edited_and_saved(bytes), saved);
  }
}

TEST_F(LineEnds, TheConventionGoesWithTheBuffer) {
  put("unix.txt", "one\ntwo\n");
  put("dos.txt", "A\r\nB\r\n");
  put("log.txt", "old\n");
  ASSERT_EQ(find_file_buffer("unix.txt", false), TRUE);
  // Inserting a CR LF file keeps the buffer's own line ends.
  EXPECT_EQ(insert_file_at_dot("dos.txt"), TRUE);
  test_type("copy.txt\r");
  EXPECT_EQ(write_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("copy.txt"), "A\nB\none\ntwo\n");
  test_type("log.txt\r");
  EXPECT_EQ(append_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("log.txt"), "old\nA\nB\none\ntwo\n");

  // Reading another file into the buffer takes that file's convention;
  // a new file (nothing read) has CR LF.
  ASSERT_EQ(read_file_into_buffer("dos.txt", false), TRUE);
  ASSERT_EQ(write_buffer_to_file("copy2.txt", "w"), TRUE);
  EXPECT_EQ(get("copy2.txt"), "A\r\nB\r\n");
  ASSERT_EQ(read_file_into_buffer("unix.txt", false), TRUE);
  ASSERT_EQ(read_file_into_buffer("fresh.txt", false), FALSE);
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "new"), TRUE);
  ASSERT_EQ(write_buffer_to_file("fresh.txt", "w"), TRUE);
  EXPECT_EQ(get("fresh.txt"), "new\r\n");
}

TEST_F(LineEnds, LineTerminatorOverridesAndCopiesFollowTheBuffer) {
  put("unix.txt", "one\n");
  ASSERT_EQ(find_file_buffer("unix.txt", false), TRUE);
  Buffer* bp = ed->current_buffer;
  bp->flags |= BF_CHANGED;
  write_emergency_copies();
  EXPECT_EQ(get("unix.txt.save"), "one\n");
  strcpy(ed->lterm, "\r\n");
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("unix.txt"), "one\r\n");
}

}  // namespace
