#pragma once
// One line of a tags file: the name, a tab, the file that defines it,
// white space, then the address of the defining line, a search pattern
// such as /^int main(void)$/. The extended format of today's ctags puts ;"
// and tab-separated fields after the pattern; they are not used.
#include <cstdint>
#include <string_view>

inline constexpr int TAG_PATTERN_SIZE = 65;  // 64 characters and the terminator
inline constexpr int TAG_INDEX_SLOTS = 53;

struct TagLine {
  std::string_view name;
  std::string_view file;
  std::string_view address;
};

// False when the line has no tab after the name or no file name.
bool split_tag_line(std::string_view line, TagLine& parts);

// The index slot of a name's first character: 0 for "_", 1 to 26 for "A"
// to "Z", 27 to 52 for "a" to "z", -1 for any other byte.
int tag_index_slot(uint8_t c);

// Where a line stands against the word looked for, in the byte order the
// file is sorted in. The word's lines, if any, follow every AFTER line and
// come before every BEFORE or LONGER one.
enum class TagOrder {
  AFTER,   // the line's name sorts before the word: read on
  SAME,    // the line is for the word
  LONGER,  // the line's name is the word and more
  BEFORE,  // the word sorts before the line's name
};
TagOrder compare_tag_name(std::string_view line, std::string_view word);

// The text of the defining line the address searches for, into pattern
// (TAG_PATTERN_SIZE bytes): what lies between the delimiter (any
// character, usually "/") and the next one that no backslash quotes,
// without the "^" and "$" anchors, each backslash dropped and the
// character after it kept, cut to 64 characters. A line-number address
// gives an empty pattern.
void clean_tag_pattern(std::string_view address, char* pattern);
