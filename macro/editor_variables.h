#pragma once
// The "$" variables: one sorted table of names with how each is read and
// set.
#include <span>

struct EditorVariable {
  const char* name;                 // without the "$"
  void (*read)(char* out);          // out holds MACRO_VALUE_SIZE bytes
  int (*write)(const char* value);  // none: read-only, setting succeeds
};

// All rows, in ascending byte order of their names.
std::span<const EditorVariable> editor_variables();
// The row of the name (exact and case-sensitive), or -1.
int find_editor_variable(const char* name);
