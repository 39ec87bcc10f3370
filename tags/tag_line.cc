/*
 * Takes lines of a tags file apart and orders them against a word, working on text in memory
 * alone. The views split_tag_line hands out point into the caller's line, which must stay
 * unchanged while they are in use.
 */
#include "tags/tag_line.h"

#include <algorithm>
#include <cstring>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool split_tag_line(std::string_view line, TagLine& parts) {
  size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  parts.name = line.substr(0, tab);
  size_t file_start = tab + 1;
  size_t file_end = file_start;
  while (file_end < line.size() && !is_blank(line[file_end])) ++file_end;
  if (file_end == file_start) return false;
  parts.file = line.substr(file_start, file_end - file_start);
  size_t address_start = file_end;
  while (address_start < line.size() && is_blank(line[address_start])) ++address_start;
  // The address may be empty; that is not a failure here, and clean_tag_pattern turns it into an
  // empty pattern.
  parts.address = line.substr(address_start);
  return true;
}

int tag_index_slot(uint8_t c) {
  if (c == '_') return 0;
  if (c >= 'A' && c <= 'Z') return 1 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 27 + (c - 'a');
  return -1;
}

TagOrder compare_tag_name(std::string_view line, std::string_view word) {
  size_t shared = std::min(line.size(), word.size());
  // The word is the first operand, so a negative order means it sorts before the line. For "main",
  // a line starting "mat" gives BEFORE, "mai" and a tab AFTER, and "main_loop" LONGER.
  int order = shared == 0 ? 0 : std::memcmp(word.data(), line.data(), shared);
  if (order < 0) return TagOrder::BEFORE;
  if (order > 0 || line.size() < word.size()) return TagOrder::AFTER;
  // A tab sorts before every character a name holds, so the word's own
  // lines come before the lines of longer names that begin with it.
  return line.size() > word.size() && line[word.size()] == '\t' ? TagOrder::SAME
                                                                 : TagOrder::LONGER;
}

void clean_tag_pattern(std::string_view address, char* pattern) {
  int used = 0;
  if (!address.empty() && !(address[0] >= '0' && address[0] <= '9')) {
    char delimiter = address[0];
    std::string_view body = address.substr(1);
    if (!body.empty() && body[0] == '^') body.remove_prefix(1);
    // "/^int main(void)$/" yields "int main(void)". The limit leaves room for the terminator.
    for (size_t i = 0; i < body.size() && used < TAG_PATTERN_SIZE - 1; ++i) {
      char c = body[i];
      if (c == '\\') {
        if (++i == body.size()) break;  // nothing left for it to quote
        c = body[i];
      } else if (c == delimiter) {
        // A "$" is an anchor just before the delimiter or at the end; in "/a$b$/" the first one
        // stays, giving "a$b".
        break;
      } else if (c == '$' && (i + 1 == body.size() || body[i + 1] == delimiter)) {
        break;
      }
      pattern[used++] = c;
    }
  }
  pattern[used] = '\0';
}
