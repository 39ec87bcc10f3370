/*
 * Derives the directory of a tags file from a file name, and file names from the entries in it;
 * the directory keeps its ending separator, so joining is plain appending.
 */
#include "tags/tag_paths.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/buffer.h"
#include "core/string_copy.h"
#include "machine/runtime/host_paths.h"

namespace {

bool ends_directory(char c) { return runtime::is_separator(c) || c == ':'; }

bool is_absolute(std::string_view file) {
  return (!file.empty() && runtime::is_separator(file[0])) || (file.size() >= 2 && file[1] == ':');
}

}  // namespace

void tags_directory_of(const char* file_name, char* directory) {
  size_t length = std::strlen(file_name);
  while (length > 0 && !ends_directory(file_name[length - 1])) --length;
  if (length == 0) {
    std::strcpy(directory, CURRENT_TAGS_DIRECTORY);
    return;
  }
  copy_bounded(directory, file_name, std::min(length, size_t(MAX_FILE_NAME - 1)));
}

void tagged_file_name(const char* directory, std::string_view file, char* out) {
  std::string name;
  // The ".\" is left off so that "main.c" stays "main.c" and can match a buffer named without a
  // directory.
  if (!is_absolute(file) && std::strcmp(directory, CURRENT_TAGS_DIRECTORY) != 0) name = directory;
  name += file;
  copy_bounded(out, name.c_str(), MAX_FILE_NAME - 1);
}
