/*
 * Bodies of the "&" functions that work on text: slicing, joining, searching, case and
 * translation. Each writes a terminated value to out. Slices go through part_into, results built
 * character by character through ValueBuilder, and numbers through number_into. Macro positions
 * count from 1, so the code subtracts or adds 1 where it meets C indexes.
 */
#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "core/string_copy.h"
#include "edit/char_class.h"
#include "macro/function_bodies.h"
#include "macro/values.h"
#include "search/scan_position.h"

namespace {

int16_t n(const FunctionArguments& a, int i) { return string_to_int(a.text[i]); }
int length(const FunctionArguments& a, int i) { return int(std::strlen(a.text[i])); }

void number_into(int value, char* out) { int_to_string(int16_t(value), out); }

// count characters of text from start, into out.
void part_into(const char* text, int start, int count, char* out) {
  // A negative count becomes 0, so fn_lef with -1 gives the empty text. Only count is bounded
  // here: callers must keep start + count inside text.
  count = std::clamp(count, 0, MACRO_VALUE_SIZE - 1);
  std::memcpy(out, text + start, size_t(count));
  out[count] = '\0';
}

// Concatenation and translation can outgrow a value; everything is cut to
// MACRO_VALUE_SIZE - 1 as it is built.
struct ValueBuilder {
  char* out;
  int used = 0;
  void add(char c) {
    if (used < MACRO_VALUE_SIZE - 1) out[used++] = c;
  }
  // add never terminates the text, so end must follow the last add; used stops at MACRO_VALUE_SIZE
  // - 1, which leaves room for the terminator.
  void end() { out[used] = '\0'; }
};

}  // namespace

// The cast keeps bytes above 127 positive: 0xE9 gives 233. An empty text gives 0.
void fn_asc(const FunctionArguments& a, char* out) { number_into(uint8_t(a.text[0][0]), out); }

void fn_cat(const FunctionArguments& a, char* out) {
  ValueBuilder value{out};
  for (int i = 0; i < 2; ++i)
    for (const char* p = a.text[i]; *p != '\0'; ++p) value.add(*p);
  value.end();
}

void fn_chr(const FunctionArguments& a, char* out) {
  out[0] = char(n(a, 0) & 0xFF);
  out[1] = '\0';
}

void fn_len(const FunctionArguments& a, char* out) { number_into(length(a, 0), out); }

void fn_lef(const FunctionArguments& a, char* out) {
  part_into(a.text[0], 0, std::min<int>(n(a, 1), length(a, 0)), out);
}

void fn_rig(const FunctionArguments& a, char* out) {
  int total = length(a, 0);
  int count = n(a, 1);
  // A negative count takes the whole text here, unlike in fn_lef. For "abcdef" and 2 the slice
  // starts at 6 - 2 = 4 and gives "ef".
  if (count < 0 || count > total) count = total;
  part_into(a.text[0], total - count, count, out);
}

// A start past the end or below 0 means the last character; a start of 0
// or an empty text has nothing to give, and nothing before the text is
// read.
void fn_mid(const FunctionArguments& a, char* out) {
  int total = length(a, 0);
  int start = n(a, 1);
  if (start == 0 || total == 0) return part_into(a.text[0], 0, 0, out);
  if (start < 0 || start > total) start = total;
  // "abcdef" with start 3 and count 2 copies from index 2 and gives "cd". Start 9 was changed to
  // 6, which leaves at most one character, "f".
  part_into(a.text[0], start - 1, std::min<int>(n(a, 2), total - (start - 1)), out);
}

void fn_low(const FunctionArguments& a, char* out) {
  copy_bounded(out, a.text[0], MACRO_VALUE_SIZE - 1);
  for (char* p = out; *p != '\0'; ++p) lower_in_place(*p);
}

void fn_upp(const FunctionArguments& a, char* out) {
  copy_bounded(out, a.text[0], MACRO_VALUE_SIZE - 1);
  for (char* p = out; *p != '\0'; ++p) upper_in_place(*p);
}

// Letters compare as the searches compare them in the current buffer.
void fn_sin(const FunctionArguments& a, char* out) {
  const char* text = a.text[0];
  const char* wanted = a.text[1];
  int total = length(a, 0);
  int size = length(a, 1);
  // The second test keeps text[start + i] inside the text. "banana" and "nan" first match at index
  // 2, so the result is 3; an empty wanted text matches at 1 unless the text is empty too.
  for (int start = 0; start < total && start + size <= total; ++start) {
    int i = 0;
    while (i < size && chars_equal(uint8_t(text[start + i]), uint8_t(wanted[i]))) ++i;
    if (i == size) return number_into(start + 1, out);
  }
  number_into(0, out);
}

void fn_slo(const FunctionArguments& a, char* out) {
  if (a.text[0][0] != '\0') set_lower_pair(uint8_t(a.text[0][0]), uint8_t(a.text[1][0]));
  out[0] = '\0';
}

void fn_sup(const FunctionArguments& a, char* out) {
  if (a.text[0][0] != '\0') set_upper_pair(uint8_t(a.text[0][0]), uint8_t(a.text[1][0]));
  out[0] = '\0';
}

void fn_tri(const FunctionArguments& a, char* out) {
  int end = length(a, 0);
  while (end > 0 && (a.text[0][end - 1] == ' ' || a.text[0][end - 1] == '\t')) --end;
  part_into(a.text[0], 0, end, out);
}

void fn_xla(const FunctionArguments& a, char* out) {
  const char* from = a.text[1];
  const char* to = a.text[2];
  int to_length = length(a, 2);
  ValueBuilder value{out};
  for (const char* p = a.text[0]; *p != '\0'; ++p) {
    const char* found = std::strchr(from, *p);
    if (!found) {
      value.add(*p);
      continue;
    }
    int position = int(found - from);
    // A character found in from with no partner in to ends the result there. With from "abc" and
    // to "xy", "banca" gives "yxn": the c has position 2, and nothing after it is translated.
    if (position >= to_length) break;
    value.add(to[position]);
  }
  value.end();
}
