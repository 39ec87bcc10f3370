#pragma once
// The commands that store macros and procedures and run buffers, procedures,
// numbered macros and command files.
#include <cstdint>

inline constexpr int NUMBERED_MACRO_COUNT = 40;

int store_macro(int f, int16_t n);
int store_procedure(int f, int16_t n);
int execute_procedure(int f, int16_t n);
int execute_buffer(int f, int16_t n);
int execute_file(int f, int16_t n);
// Runs the numbered macro k, 1 to NUMBERED_MACRO_COUNT, n times.
int execute_numbered_macro(int k, int f, int16_t n);

// execute-macro-1 to execute-macro-40: one command function per number.
template <int K>
int execute_macro_number(int f, int16_t n) {
  static_assert(K >= 1 && K <= NUMBERED_MACRO_COUNT);
  return execute_numbered_macro(K, f, n);
}
