/*
 * Checks that the tags reader returns lines without their line ends, paired with the byte offset
 * where each starts, and can go back to such an offset. The tests write a file, open it on the
 * fixture's one reader and compare what is left with the expected pairs.
 */
#include "tags/tags_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace {

class TagsReaderTest : public ::testing::Test {
 protected:
  // A reader on a file holding bytes.
  void open(const std::string& bytes) {
    const std::string name = scratch_.path() + "/tags";
    ScratchDirectory::put(name, bytes);
    ASSERT_TRUE(tags_open(reader_, name.c_str()));
  }

  // Every line left, with its offset.
  std::vector<std::pair<int64_t, std::string>> rest() {
    std::vector<std::pair<int64_t, std::string>> lines;
    char line[TAG_LINE_SIZE];
    int64_t start;
    while (tags_read_line(reader_, line, start)) lines.emplace_back(start, line);
    return lines;
  }

  ScratchDirectory scratch_{ScratchDirectory::WITHOUT_TEMP};
  TagsReader reader_;
};

using Lines = std::vector<std::pair<int64_t, std::string>>;

TEST_F(TagsReaderTest, LinesWithTheirOffsets) {
  open("one\ntwo\r\n\nlast");
  // The dropped \r still counts: "two\r\n" starts at 4 and takes 5 bytes, so the empty line is at
  // 9.
  EXPECT_EQ(rest(), (Lines{{0, "one"}, {4, "two"}, {9, ""}, {10, "last"}}));
  open("");
  EXPECT_EQ(rest(), Lines{});
}

TEST_F(TagsReaderTest, LongLinesAreCutAndTheirRestSkipped) {
  std::string longer(1000, 'x');
  // 1000 bytes and a newline put "next" at 1001, and its 5 bytes put the y line at 1006. That line
  // just fits the buffer with its ending null, so it must come back whole.
  open(longer + "\nnext\n" + std::string(TAG_LINE_SIZE - 1, 'y') + "\n");
  EXPECT_EQ(rest(), (Lines{{0, std::string(TAG_LINE_SIZE - 1, 'x')},
                           {1001, "next"},
                           {1006, std::string(TAG_LINE_SIZE - 1, 'y')}}));
}

TEST_F(TagsReaderTest, LinesAcrossReadBuffers) {
  std::string bytes;
  Lines want;
  while (bytes.size() < 3 * TAGS_READ_SIZE) {
    // Each name carries its own offset, so a piece lost or read twice at a buffer border shows up.
    std::string line = "name" + std::to_string(bytes.size()) + "\tf.c\t/^x$/";
    want.emplace_back(int64_t(bytes.size()), line);
    bytes += line + "\r\n";
  }
  open(bytes);
  EXPECT_EQ(rest(), want);
}

TEST_F(TagsReaderTest, SeekStartsTheNextLineThere) {
  open("aa\nbb\ncc\n");
  // Reading to the end first makes the seek start from end of file.
  EXPECT_EQ(rest().size(), 3u);
  ASSERT_TRUE(tags_seek(reader_, 3));
  EXPECT_EQ(rest(), (Lines{{3, "bb"}, {6, "cc"}}));
  ASSERT_TRUE(tags_seek(reader_, 0));
  char line[TAG_LINE_SIZE];
  int64_t start;
  ASSERT_TRUE(tags_read_line(reader_, line, start));
  EXPECT_STREQ(line, "aa");
  EXPECT_EQ(rest(), (Lines{{3, "bb"}, {6, "cc"}}));
}

}  // namespace
