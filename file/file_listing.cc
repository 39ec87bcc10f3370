#include "file/file_listing.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/editor.h"
#include "edit/char_class.h"

namespace {

// Counts through the last separator: "c:\src\ma" gives 7, a bare name 0.
size_t directory_part_length(const char* pattern) {
  size_t length = 0;
  for (size_t i = 0; pattern[i]; ++i)
    if (pattern[i] == '\\' || pattern[i] == '/' || pattern[i] == ':') length = i + 1;
  return length;
}

// A directory ends in the separator the pattern already uses: "/" when its
// directory part holds a "/" and no "\", so that a host path typed with "/"
// does not turn into "dir/sub\file"; the DOS "\" otherwise.
char directory_separator(std::string_view directory_part) {
  bool slash = directory_part.find('/') != std::string_view::npos;
  return slash && directory_part.find('\\') == std::string_view::npos ? '/' : '\\';
}

const char* result(const runtime::DirectoryEntry* entry, bool lower_case) {
  if (!entry) return nullptr;
  std::string& text = ed->listed_name;
  text.resize(ed->listed_directory_length);
  const char separator = directory_separator(text);
  text += entry->name;
  if (entry->is_directory) text += separator;
  if (lower_case) lower_file_name(text.data());
  return text.c_str();
}

}  // namespace

void lower_file_name(char* name) {
  // Host names are UTF-8: a byte above 127 is part of a character, never a
  // code page 437 letter, and changing it would name another file.
  for (char* p = name; *p; ++p)
    if (uint8_t(*p) < 128) lower_in_place(*p);
}

const char* listing_first(const char* pattern, bool lower_case) {
  size_t directory = directory_part_length(pattern);
  std::string search = pattern;
  search += '*';
  // Only the name part is checked, so the dots in "..\ma" do not count and the search is
  // "..\ma*.*".
  if (!strchr(pattern + directory, '.')) search += ".*";
  ed->listed_name.assign(pattern, directory);
  ed->listed_directory_length = directory;
  return result(ed->listing.first(search.c_str()), lower_case);
}

const char* listing_next(bool lower_case) { return result(ed->listing.next(), lower_case); }
