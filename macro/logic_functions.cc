/*
 * Reads argument texts as numbers, logicals or raw bytes, tests them and writes TRUE or FALSE. The
 * reading decides the answer: "10" is greater than "9" as a number but less by byte order.
 */
#include <cstring>

#include "core/string_copy.h"
#include "macro/function_bodies.h"
#include "macro/values.h"

namespace {

// Digits wrap at 16 bits, so "65537" counts as 1.
int16_t n(const FunctionArguments& a, int i) { return string_to_int(a.text[i]); }
// Only a capital F or T at the start decides by itself; "true" converts to the number 0 and so is
// false.
bool l(const FunctionArguments& a, int i) { return string_to_logical(a.text[i]); }

void logical_into(bool value, char* out) {
  copy_bounded(out, logical_to_string(value), MACRO_VALUE_SIZE - 1);
}

// strcmp compares as unsigned bytes, which is byte order.
int text_order(const FunctionArguments& a) { return std::strcmp(a.text[0], a.text[1]); }

}  // namespace

// function_value has already fetched both texts, so a false first one saves only a conversion.
void fn_and(const FunctionArguments& a, char* out) { logical_into(l(a, 0) && l(a, 1), out); }
void fn_or(const FunctionArguments& a, char* out) { logical_into(l(a, 0) || l(a, 1), out); }
void fn_not(const FunctionArguments& a, char* out) { logical_into(!l(a, 0), out); }
void fn_equ(const FunctionArguments& a, char* out) { logical_into(n(a, 0) == n(a, 1), out); }
void fn_gre(const FunctionArguments& a, char* out) { logical_into(n(a, 0) > n(a, 1), out); }
void fn_les(const FunctionArguments& a, char* out) { logical_into(n(a, 0) < n(a, 1), out); }
void fn_seq(const FunctionArguments& a, char* out) { logical_into(text_order(a) == 0, out); }
void fn_sgr(const FunctionArguments& a, char* out) { logical_into(text_order(a) > 0, out); }
void fn_sle(const FunctionArguments& a, char* out) { logical_into(text_order(a) < 0, out); }
void fn_tru(const FunctionArguments& a, char* out) { logical_into(n(a, 0) == 42, out); }
void fn_isn(const FunctionArguments& a, char* out) { logical_into(is_number(a.text[0]), out); }
