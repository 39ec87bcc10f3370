/*
 * Copies C strings; strnlen keeps copy_bounded from reading past n bytes, so src may lack a
 * terminator within them.
 */
#include "core/string_copy.h"

#include <cstdlib>
#include <cstring>

char* copy_bounded(char* dst, const char* src, size_t n) {
  size_t length = strnlen(src, n);
  memcpy(dst, src, length);
  dst[length] = '\0';
  return dst;
}

char* duplicate_string(const char* s) {
  size_t size = strlen(s) + 1;
  char* copy = static_cast<char*>(malloc(size));
  if (copy) memcpy(copy, s, size);
  return copy;
}
