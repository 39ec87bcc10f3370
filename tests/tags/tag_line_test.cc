/*
 * Checks the text handling under the tag commands with tables of input and expected result,
 * without an editor. A tags line is split into name, file and address, and the address is cleaned
 * into the text to search for. Further tables cover the index slot of a first character, the order
 * of names and the joining of directory and file. The fixed-size buffers are tested at their
 * limits.
 */
#include "tags/tag_line.h"

#include <gtest/gtest.h>

#include <string>

#include "core/buffer.h"
#include "tags/tag_paths.h"

namespace {

// One tags line and its expected parts; the pattern is compared after cleaning, not as it stands
// in the line.
struct SplitCase {
  const char* line;
  const char* name;
  const char* file;
  const char* pattern;  // cleaned
};

// Lines as the installed Universal Ctags writes them: --format=1, the
// default extended format with ;" and its fields, and a blank-separated
// line of older tools.
const SplitCase split_cases[] = {
    {"main\tmain.c\t/^int main(void)$/", "main", "main.c", "int main(void)"},
    {"main\tmain.c\t/^int main(void)$/;\"\tf\ttyperef:typename:int", "main", "main.c",
     "int main(void)"},
    {"MAXV\tmain.c\t/^#define MAXV /;\"\td\tfile:", "MAXV", "main.c", "#define MAXV "},
    {"a\tutil.c\t/^struct foo { int a; };$/;\"\tm\tstruct:foo\ttyperef:typename:int\tfile:", "a",
     "util.c", "struct foo { int a; };"},
    {"helper\tsrc/util.c\t/^int helper(int x)$/;\"\tf\tsignature:(int x)", "helper", "src/util.c",
     "int helper(int x)"},
    {"helper\tsrc\\util.c  /^int helper(int x)$/", "helper", "src\\util.c", "int helper(int x)"},
    {"div\tm.c\t/^int div(int a, int b) { return a \\/ b; }$/;\"\tf", "div", "m.c",
     "int div(int a, int b) { return a / b; }"},
};

TEST(TagLine, SplitsBothCtagsFormatsAndCleansThePattern) {
  for (const SplitCase& c : split_cases) {
    TagLine parts;
    ASSERT_TRUE(split_tag_line(c.line, parts)) << c.line;
    EXPECT_EQ(parts.name, c.name) << c.line;
    EXPECT_EQ(parts.file, c.file) << c.line;
    char pattern[TAG_PATTERN_SIZE];
    // Cleaning takes the whole rest of the line, fields included, and has to find the closing
    // delimiter itself. In the div case the quoted slash becomes "/" and does not end the pattern.
    clean_tag_pattern(parts.address, pattern);
    EXPECT_STREQ(pattern, c.pattern) << c.line;
  }
}

TEST(TagLine, RefusesLinesWithoutNameOrFile) {
  TagLine parts;
  // The third line has blanks only: a blank may stand between file and address, but the name must
  // end in a tab.
  for (const char* line : {"", "main", "main main.c /^x$/", "main\t", "main\t\t/^x$/"})
    EXPECT_FALSE(split_tag_line(line, parts)) << line;
}

TEST(TagLine, PatternCleaning) {
  // The first character is taken as the delimiter, and "^" and "$" are dropped only at the ends.
  // An address that starts with a digit gives an empty pattern.
  const std::pair<const char*, const char*> cases[] = {
      {"/^a \\\\ b$/", "a \\ b"},      // two backslashes stand for one
      {"?^up$?", "up"},                // any delimiter
      {"/^a$b$/", "a$b"},              // only the last "$" anchors
      {"/^price $$/", "price $"},      // a "$" in the text before the anchor
      {"/not anchored/", "not anchored"},
      {"/^cut off at the end", "cut off at the end"},  // a line cut before its delimiter
      {"/^ends in \\", "ends in "},
      {"/^$/", ""},
      {"/^/", ""},
      {"/", ""},
      {"", ""},
      {"42;\"\tf", ""},  // a line number names no text
      {"7", ""},
  };
  for (auto [address, want] : cases) {
    char pattern[TAG_PATTERN_SIZE];
    clean_tag_pattern(address, pattern);
    EXPECT_STREQ(pattern, want) << address;
  }
}

TEST(TagLine, PatternIsCutTo64Characters) {
  std::string text(100, 'x');
  // The backslash stands past the 64 characters kept, so it must not affect the result.
  text[70] = '\\';
  char pattern[TAG_PATTERN_SIZE];
  clean_tag_pattern("/^" + text + "$/", pattern);
  EXPECT_EQ(std::string(pattern), std::string(64, 'x'));
  // Backslashes go before the cut: 70 quoted characters still give 64.
  std::string quoted;
  // These are 140 characters before cleaning. Cutting to 64 first would leave only 32 slashes.
  for (int i = 0; i < 70; ++i) quoted += "\\/";
  clean_tag_pattern("/^" + quoted + "$/", pattern);
  EXPECT_EQ(std::string(pattern), std::string(64, '/'));
}

TEST(TagLine, IndexSlots) {
  // "_" takes slot 0, capitals 1 to 26 and small letters 27 to 52, so "M" is 1 + 12 = 13. The
  // characters tried just outside these ranges give -1.
  const std::pair<int, int> cases[] = {{'_', 0},  {'A', 1},  {'M', 13}, {'Z', 26}, {'a', 27},
                                       {'z', 52}, {'0', -1}, {'9', -1}, {'!', -1}, {'@', -1},
                                       {'[', -1}, {'`', -1}, {'{', -1}, {0x82, -1}, {0xE9, -1},
                                       {0, -1}};
  for (auto [c, slot] : cases) EXPECT_EQ(tag_index_slot(uint8_t(c)), slot) << c;
}

TEST(TagLine, NameOrder) {
  // The order says where the word lies as seen from the line: AFTER means the word sorts later, so
  // a search in a sorted file would read on, and BEFORE means it has been passed. LONGER marks a
  // name that begins with the word but does not end there.
  const struct {
    const char* line;
    const char* word;
    TagOrder order;
  } cases[] = {
      {"foo\tf.c\t/^x$/", "foo", TagOrder::SAME},
      {"foobar\tf.c\t/^x$/", "foo", TagOrder::LONGER},
      {"foo\tf.c\t/^x$/", "foobar", TagOrder::AFTER},
      {"fo", "foo", TagOrder::AFTER},
      {"foo", "foo", TagOrder::LONGER},  // no tab: not a line for the word
      {"fop\tf.c\t/^x$/", "foo", TagOrder::BEFORE},
      {"Foo\tf.c\t/^x$/", "foo", TagOrder::AFTER},  // byte order: capitals first
      {"!_TAG_FILE_FORMAT\t2\t/extended format/", "main", TagOrder::AFTER},
      {"\xE9t\xE9\tf.c\t/^x$/", "main", TagOrder::BEFORE},  // bytes above 127 sort last
  };
  for (const auto& c : cases) EXPECT_EQ(compare_tag_name(c.line, c.word), c.order) << c.line;
}

TEST(TagPaths, DirectoryOfTheBuffersFile) {
  // The cut comes after the last slash, backslash or colon, which stays in the result so that a
  // file name can be appended directly. A name with none of them gives ".\".
  const std::pair<const char*, const char*> cases[] = {
      {"main.c", ".\\"},        {"", ".\\"},
      {"src/main.c", "src/"},   {"src\\main.c", "src\\"},
      {"a/b\\c.c", "a/b\\"},    {"/abs/x.c", "/abs/"},
      {"c:main.c", "c:"},       {"c:\\src\\main.c", "c:\\src\\"},
      {"dir/", "dir/"},
  };
  for (auto [file, want] : cases) {
    char directory[MAX_FILE_NAME];
    tags_directory_of(file, directory);
    EXPECT_STREQ(directory, want) << file;
  }
}

TEST(TagPaths, FilesAreRelativeToTheTagsFile) {
  // The directory is put in front only of relative names. One that starts with either separator or
  // a drive is kept as it is, and ".\" adds nothing.
  const struct {
    const char* directory;
    const char* file;
    const char* want;
  } cases[] = {
      {".\\", "main.c", "main.c"},
      {".\\", "src/main.c", "src/main.c"},
      {"src/", "main.c", "src/main.c"},
      {"src/", "lib\\x.c", "src/lib\\x.c"},
      {"src\\", "lib/x.c", "src\\lib/x.c"},
      {"c:", "main.c", "c:main.c"},
      {"src/", "/usr/include/stdio.h", "/usr/include/stdio.h"},
      {"src/", "\\inc\\x.h", "\\inc\\x.h"},
      {"src/", "d:x.c", "d:x.c"},
  };
  for (const auto& c : cases) {
    char name[MAX_FILE_NAME];
    tagged_file_name(c.directory, c.file, name);
    EXPECT_STREQ(name, c.want) << c.directory << " " << c.file;
  }
}

TEST(TagPaths, LongNamesAreCutToFit) {
  std::string directory(70, 'd');
  directory += '/';
  char name[MAX_FILE_NAME];
  tagged_file_name(directory.c_str(), std::string(40, 'f'), name);
  // The joined name has 71 + 40 = 111 characters; at most MAX_FILE_NAME - 1 are kept, leaving room
  // for the terminator.
  EXPECT_EQ(std::string(name), (directory + std::string(40, 'f')).substr(0, MAX_FILE_NAME - 1));

  // The longest name that fits its buffer; with the separator at index 60, the directory is the
  // first 61 characters.
  std::string file(MAX_FILE_NAME - 1, 'x');
  file[60] = '/';
  char found[MAX_FILE_NAME];
  tags_directory_of(file.c_str(), found);
  EXPECT_EQ(std::string(found), file.substr(0, 61));
}

}  // namespace
