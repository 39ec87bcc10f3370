/*
 * Evaluates macro text and variables in the current editor and returns the results as strings.
 */
#include "tests/macro/macro_fixture.h"

#include "macro/tokens.h"
#include "macro/values.h"

std::string value_of(const std::string& line) {
  ed->current_line_rest = line.c_str();
  char out[MACRO_VALUE_SIZE];
  int status = macro_argument(out, sizeof out);
  // The pointer leads into the caller's string, so it must not outlive this call.
  ed->current_line_rest = nullptr;
  return status == TRUE ? std::string(out) : "<none>";
}

std::string variable(const char* name) {
  char out[MACRO_VALUE_SIZE];
  editor_variable_value(name, out);
  return out;
}

int assign(const char* name, const char* value) {
  VariableRef ref = find_variable(name);
  EXPECT_NE(ref.kind, VK_NONE) << name;
  return set_variable(ref, value);
}
