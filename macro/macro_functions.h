#pragma once
// The "&" functions: one sorted table of names, argument counts and
// bodies, and the command that lists them.
#include <cstdint>
#include <span>

#include "macro/macro_state.h"

// Each argument already evaluated; a missing one at the end of the line is
// the empty text.
struct FunctionArguments {
  char text[3][MACRO_VALUE_SIZE];
};

struct MacroFunction {
  const char* name;  // three letters (two for "or")
  int arguments;
  void (*call)(const FunctionArguments& a, char* out);  // out holds MACRO_VALUE_SIZE bytes
};

// All rows, in ascending byte order of their names.
std::span<const MacroFunction> macro_functions();
// The row of the name (exact), or -1.
int find_macro_function(const char* name);

// describe-functions: "&" and each name, in table order, in "Function list".
int describe_functions(int f, int16_t n);
