#pragma once
// Values of the macro language: conversions between text, numbers and
// logicals, the editor (`$`) and user (`%`) variables and the `&` functions.
// Every value is a text of at most MACRO_VALUE_SIZE - 1 characters; callers
// pass a MACRO_VALUE_SIZE buffer for results.
#include <cstddef>
#include <cstdint>

#include "macro/macro_state.h"

int16_t string_to_int(const char* text);
void int_to_string(int16_t value, char* out);  // out holds MACRO_VALUE_SIZE bytes
bool string_to_logical(const char* text);
const char* logical_to_string(bool value);
bool is_number(const char* text);
// Doubles every "%" so the message line's formatting shows the text as it is.
void make_literal(const char* text, char* out, size_t size);

// The value of an editor variable (name after the "$"), "ERROR" when there
// is no such variable.
void editor_variable_value(const char* name, char* out);
// The value of a user variable (name after the "%"), "ERROR" when it has none.
void user_variable_value(const char* name, char* out);
// Calls a function (name after the "&"), taking its arguments from the
// running macro line with macro_argument; "ERROR" when it cannot run.
void function_value(const char* name, char* out);

enum VariableKind : int { VK_NONE = -1, VK_USER = 3, VK_EDITOR = 4 };  // VK_ values equal TK_USER_VAR, TK_ENV_VAR
struct VariableRef {
  int kind;   // VariableKind
  int index;  // slot of user_variables, or row of the editor variable table
};
VariableRef find_variable(const char* name);
int set_variable(VariableRef ref, const char* value);
// The value of a variable found by find_variable; "ERROR" for a user
// variable without one.
void variable_value(VariableRef ref, char* out);
