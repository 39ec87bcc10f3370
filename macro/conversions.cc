#include <cstdint>

#include "macro/values.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int16_t string_to_int(const char* text) {
  while (is_blank(*text)) ++text;
  bool negative = *text == '-';
  if (negative) ++text;
  if (*text == '+') ++text;
  // Unsigned arithmetic wraps exactly as the 16-bit signed value must.
  uint16_t value = 0;
  for (; is_digit(*text); ++text) value = uint16_t(value * 10 + (*text - '0'));
  if (negative) value = uint16_t(0 - value);
  return int16_t(value);
}

void int_to_string(int16_t value, char* out) {
  // Work on the magnitude as unsigned, so -32768 needs no special case.
  uint16_t magnitude = value < 0 ? uint16_t(0 - uint16_t(value)) : uint16_t(value);
  char digits[6];
  int count = 0;
  do {
    digits[count++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *out++ = '-';
  while (count > 0) *out++ = digits[--count];
  *out = '\0';
}

bool string_to_logical(const char* text) {
  if (text[0] == 'F') return false;
  if (text[0] == 'T') return true;
  return string_to_int(text) != 0;
}

const char* logical_to_string(bool value) { return value ? "TRUE" : "FALSE"; }

bool is_number(const char* text) {
  while (is_blank(*text)) ++text;
  if (*text == '-' || *text == '+') ++text;
  bool point_seen = false;
  for (; is_digit(*text) || (*text == '.' && !point_seen); ++text)
    if (*text == '.') point_seen = true;
  while (is_blank(*text)) ++text;
  return *text == '\0';
}

void make_literal(const char* text, char* out, size_t size) {
  if (size == 0) return;
  size_t used = 0;
  for (; *text != '\0'; ++text) {
    // A "%" is only copied when its double fits, so a cut never leaves a
    // lone "%" that the formatter would read as a directive.
    size_t needed = *text == '%' ? 2 : 1;
    if (used + needed > size - 1) break;
    out[used++] = *text;
    if (*text == '%') out[used++] = '%';
  }
  out[used] = '\0';
}
