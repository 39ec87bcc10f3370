#include "tags/tags_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class TagsReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "qw-tags-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A reader on a file holding bytes.
  void open(const std::string& bytes) {
    std::string name = dir_ + "/tags";
    std::ofstream(name, std::ios::binary) << bytes;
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

  std::string dir_;
  TagsReader reader_;
};

using Lines = std::vector<std::pair<int64_t, std::string>>;

TEST_F(TagsReaderTest, LinesWithTheirOffsets) {
  open("one\ntwo\r\n\nlast");
  EXPECT_EQ(rest(), (Lines{{0, "one"}, {4, "two"}, {9, ""}, {10, "last"}}));
  open("");
  EXPECT_EQ(rest(), Lines{});
}

TEST_F(TagsReaderTest, LongLinesAreCutAndTheirRestSkipped) {
  std::string longer(1000, 'x');
  open(longer + "\nnext\n" + std::string(TAG_LINE_SIZE - 1, 'y') + "\n");
  EXPECT_EQ(rest(), (Lines{{0, std::string(TAG_LINE_SIZE - 1, 'x')},
                           {1001, "next"},
                           {1006, std::string(TAG_LINE_SIZE - 1, 'y')}}));
}

TEST_F(TagsReaderTest, LinesAcrossReadBuffers) {
  std::string bytes;
  Lines want;
  while (bytes.size() < 3 * TAGS_READ_SIZE) {
    std::string line = "name" + std::to_string(bytes.size()) + "\tf.c\t/^x$/";
    want.emplace_back(int64_t(bytes.size()), line);
    bytes += line + "\r\n";
  }
  open(bytes);
  EXPECT_EQ(rest(), want);
}

TEST_F(TagsReaderTest, SeekStartsTheNextLineThere) {
  open("aa\nbb\ncc\n");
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
