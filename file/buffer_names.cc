#include <cstring>

#include "core/editor.h"
#include "file/file_commands.h"

void buffer_name_from_file(char* dest, const char* file_name) {
  const char* start = file_name;
  for (const char* p = file_name; *p; ++p)
    if (*p == ':' || *p == '\\' || *p == '/') start = p + 1;
  size_t length = strcspn(start, ";");
  if (length > MAX_BUFFER_NAME - 1) length = MAX_BUFFER_NAME - 1;
  memcpy(dest, start, length);
  dest[length] = '\0';
}

namespace {

// At the length limit the name cannot grow: its trailing digits count up
// in place instead, a carry taking over the character before them. False
// for a name of nothing but nines, which has no successor.
bool count_up_in_place(char* name, size_t length) {
  if (strspn(name, "9") == length) return false;
  size_t i = length;
  while (name[i - 1] == '9') name[--i] = '0';
  char& c = name[i - 1];
  c = c >= '0' && c <= '8' ? char(c + 1) : '1';
  return true;
}

}  // namespace

void make_buffer_name_unique(char* name) {
  while (buffer_find(name, false, 0)) {
    size_t length = strlen(name);
    char last = length > 0 ? name[length - 1] : '\0';
    if (length > 0 && last >= '0' && last <= '8') {
      name[length - 1] = char(last + 1);
    } else if (length < MAX_BUFFER_NAME - 1) {
      name[length] = '0';
      name[length + 1] = '\0';
    } else if (last != '9') {
      name[length - 1] = '0';
    } else if (!count_up_in_place(name, length)) {
      return;
    }
  }
}
