// Tags files come from other tools and may hold anything: any bytes read
// as lines within their buffer, with offsets that only grow; every line
// splits and cleans within the pattern and file name sizes; indexing and a
// lookup of a name found in the file end without overrun, hang or leak.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/editor.h"
#include "tags/tag_line.h"
#include "tags/tag_paths.h"
#include "tags/tags_lookup.h"
#include "tests/support/test_editor.h"

namespace {

std::string tags_name;

void check(bool ok) {
  if (!ok) std::abort();
}

void check_line(std::string_view line) {
  char pattern[TAG_PATTERN_SIZE + 8];
  std::memset(pattern, 'x', sizeof pattern);
  clean_tag_pattern(line, pattern);
  check(std::strlen(pattern) < TAG_PATTERN_SIZE);
  TagLine parts;
  if (!split_tag_line(line, parts)) return;
  std::memset(pattern, 'x', sizeof pattern);
  clean_tag_pattern(parts.address, pattern);
  check(std::strlen(pattern) < TAG_PATTERN_SIZE);
  char file[MAX_FILE_NAME + 8];
  tagged_file_name("src/", parts.file, file);
  check(std::strlen(file) < MAX_FILE_NAME);
  compare_tag_name(line, "main");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_test_editor();
  std::string dir = std::filesystem::temp_directory_path() / "qw-tags-fuzz-XXXXXX";
  if (!mkdtemp(dir.data())) std::abort();
  tags_name = dir + "/tags";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  char whole[TAG_PATTERN_SIZE];
  clean_tag_pattern(bytes, whole);
  check(std::strlen(whole) < TAG_PATTERN_SIZE);

  std::ofstream(tags_name, std::ios::binary).write(bytes.data(), std::streamsize(size));
  ed->tags_list = std::make_unique<TagsFile>();
  TagsFile* tf = ed->current_tags = ed->tags_list.get();
  check(tags_open(tf->file, tags_name.c_str()));

  char line[TAG_LINE_SIZE + 8];
  int64_t start, last = -1;
  while (tags_read_line(tf->file, line, start)) {
    check(start > last && start <= int64_t(size));
    check(std::strlen(line) < TAG_LINE_SIZE);
    last = start;
    check_line(line);
  }

  // Look up the first line's name, as tag-word would.
  check(tags_seek(tf->file, 0));
  if (tags_read_line(tf->file, line, start)) {
    size_t length = std::min(std::strcspn(line, "\t"), size_t(MAX_TAG_WORD));
    std::memcpy(tf->tag_word, line, length);
    tf->tag_word[length] = '\0';
  }
  check(tags_seek(tf->file, 0));
  index_tags_file();
  int slot = tag_index_slot(uint8_t(tf->tag_word[0]));
  if (tf->tag_word[0] != '\0' && slot >= 0 && tf->index[slot] >= 0) {
    check(tags_seek(tf->file, tf->index[slot]));
    find_tag_line(line);
    check(std::strlen(line) < TAG_LINE_SIZE);
  }
  return 0;
}
