#pragma once
// Tokens of macro lines and their values, and the argument source every
// prompt uses in command-line mode.
#include <cstddef>

#include "macro/macro_state.h"

enum TokenKind : int {
  TK_NONE = 0,
  TK_ARGUMENT = 1,
  TK_BUFFER = 2,
  TK_USER_VAR = 3,
  TK_ENV_VAR = 4,
  TK_FUNCTION = 5,
  TK_DIRECTIVE = 6,
  TK_LABEL = 7,
  TK_LITERAL = 8,
  TK_STRING = 9,
  TK_COMMAND = 10,
};

TokenKind token_kind(const char* token);
// The token's value into out (MACRO_VALUE_SIZE bytes); FALSE when it has none.
int evaluate_token(const char* token, char* out);
// Cuts one token of `rest` into dest (at most size - 1 characters kept);
// returns the rest of the line after it.
const char* next_token(const char* rest, char* dest, size_t size);
// The next token of current_line_rest, evaluated, cut to size; FALSE when it
// has no value.
int macro_argument(char* dest, size_t size);
