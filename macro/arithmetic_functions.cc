/*
 * Evaluates integer functions on text arguments. Each body reads its operands as 16-bit numbers
 * through n, computes in int and writes the result as text through number_into. Division,
 * remainder and the random number first check for operands they cannot use and then leave ERROR in
 * out. Only fn_rnd keeps state between calls.
 */
#include <cstdint>

#include "core/editor.h"
#include "core/string_copy.h"
#include "macro/function_bodies.h"
#include "macro/values.h"

namespace {

int16_t n(const FunctionArguments& a, int i) { return string_to_int(a.text[i]); }

// 16-bit results wrap: the arithmetic is done unsigned and cut.
void number_into(int value, char* out) { int_to_string(int16_t(uint16_t(value)), out); }

void set_error(char* out) { copy_bounded(out, "ERROR", MACRO_VALUE_SIZE - 1); }

// Division by 0 and -32768 / -1 have no 16-bit result.
bool divisible(int16_t dividend, int16_t divisor) {
  return divisor != 0 && !(dividend == INT16_MIN && divisor == -1);
}

}  // namespace

void fn_abs(const FunctionArguments& a, char* out) {
  // -32768 becomes 32768 in int, which number_into wraps back to -32768.
  int value = n(a, 0);
  number_into(value < 0 ? -value : value, out);
}

void fn_add(const FunctionArguments& a, char* out) { number_into(n(a, 0) + n(a, 1), out); }
void fn_sub(const FunctionArguments& a, char* out) { number_into(n(a, 0) - n(a, 1), out); }
// The product fits an int before it is cut: 300 times 300 is 90000, written as 24464.
void fn_tim(const FunctionArguments& a, char* out) { number_into(n(a, 0) * n(a, 1), out); }
void fn_neg(const FunctionArguments& a, char* out) { number_into(-n(a, 0), out); }
void fn_ban(const FunctionArguments& a, char* out) { number_into(n(a, 0) & n(a, 1), out); }
void fn_bor(const FunctionArguments& a, char* out) { number_into(n(a, 0) | n(a, 1), out); }
void fn_bxo(const FunctionArguments& a, char* out) { number_into(n(a, 0) ^ n(a, 1), out); }
void fn_bno(const FunctionArguments& a, char* out) { number_into(~n(a, 0), out); }

void fn_div(const FunctionArguments& a, char* out) {
  if (!divisible(n(a, 0), n(a, 1))) return set_error(out);
  number_into(n(a, 0) / n(a, 1), out);
}

void fn_mod(const FunctionArguments& a, char* out) {
  if (!divisible(n(a, 0), n(a, 1))) return set_error(out);
  number_into(n(a, 0) % n(a, 1), out);
}

// The generator's state is $seed.
void fn_rnd(const FunctionArguments& a, char* out) {
  // Held as an int so that a limit of -32768 can be negated below. With seed 1 and limit 10, the
  // seed becomes 11728 and the result is 9.
  int limit = n(a, 0);
  if (limit == 0) return set_error(out);
  int16_t seed = int16_t(uint16_t(ed->seed * 1721 + 10007));
  if (seed < 0) seed = int16_t(uint16_t(-seed));
  ed->seed = seed;
  if (limit < 0) limit = -limit;
  number_into(seed % limit + 1, out);
}
