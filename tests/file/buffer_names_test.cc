/*
 * Checks how a buffer name is cut out of a file name, and how a name already in use is changed
 * until it is free, within MAX_BUFFER_NAME including the terminator.
 */
#include <string>

#include "core/editor.h"
#include "file/file_commands.h"
#include "tests/support/test_editor.h"

#include <gtest/gtest.h>

namespace {

// The name starts after the last "\", "/" or ":", loses a version such as ";3", and is cut at 31
// characters.
TEST(BufferNames, FromFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"notes.txt", "notes.txt"},
      {"c:\\work\\notes.txt", "notes.txt"},
      {"src/main.c", "main.c"},
      {"a:b\\c/d", "d"},
      {"file.txt;3", "file.txt"},
      {"dir\\", ""},
      {"this-is-a-rather-long-file-name-indeed.txt", "this-is-a-rather-long-file-name"},
  };
  for (auto [file, expected] : cases) {
    char name[MAX_BUFFER_NAME];
    buffer_name_from_file(name, file);
    EXPECT_STREQ(name, expected) << file;
  }
}

// A digit from 0 to 9 is tried after the name. When "a0" to "a9" are all taken, the next digit
// goes behind "a9", giving "a90".
TEST(BufferNames, MadeUnique) {
  start_test_editor();
  for (const char* taken : {"x", "x0", "a", "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7",
                            "a8", "a9"})
    ASSERT_NE(buffer_find(taken, true, 0), nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"x", "x1"}, {"a", "a90"}, {"free", "free"}, {"a9", "a90"}};
  for (auto [start, expected] : cases) {
    char name[MAX_BUFFER_NAME];
    strcpy(name, start);
    make_buffer_name_unique(name);
    EXPECT_STREQ(name, expected) << start;
  }
}

TEST(BufferNames, UniqueNamesNeverGrowPastTheLimit) {
  start_test_editor();
  const std::string base(MAX_BUFFER_NAME - 1, 'n');
  std::vector<std::string> made;
  for (int i = 0; i < 25; ++i) {
    char name[MAX_BUFFER_NAME];
    strcpy(name, base.c_str());
    make_buffer_name_unique(name);
    ASSERT_EQ(strlen(name), size_t(MAX_BUFFER_NAME - 1));
    ASSERT_EQ(buffer_find(name, false, 0), nullptr) << name;
    // Creates the buffer, so the next round finds this name taken. At full length the digits
    // replace the tail: 30 letters and "9", then 29 letters and "10".
    ASSERT_NE(buffer_find(name, true, 0), nullptr);
    made.push_back(name);
  }
  EXPECT_EQ(made[0], base);
  EXPECT_EQ(made[1], base.substr(0, 30) + "0");
  EXPECT_EQ(made[10], base.substr(0, 30) + "9");
  EXPECT_EQ(made[11], base.substr(0, 29) + "10");
}

}  // namespace
