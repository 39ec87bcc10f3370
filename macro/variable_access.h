#pragma once
// Readers and setters for the variables that are one field of the editor
// state, instantiated per field in the variable table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "command/bindings.h"
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "macro/values.h"

template <auto Field>
void read_number(char* out) {
  int_to_string(int16_t(ed->*Field), out);
}

template <auto Field>
int write_number(const char* value) {
  using T = std::remove_reference_t<decltype(ed->*Field)>;
  ed->*Field = T(string_to_int(value));
  return TRUE;
}

template <auto Field>
void read_logical(char* out) {
  copy_bounded(out, logical_to_string(ed->*Field), MACRO_VALUE_SIZE - 1);
}

template <auto Field>
int write_logical(const char* value) {
  ed->*Field = string_to_logical(value);
  return TRUE;
}

template <auto Field>
void read_text(char* out) {
  copy_bounded(out, ed->*Field, MACRO_VALUE_SIZE - 1);
}

// Cut to the field's room, and like every stored value to
// MACRO_VALUE_SIZE - 1 characters.
template <auto Field>
int write_text(const char* value) {
  auto& field = ed->*Field;
  copy_bounded(field, value, std::min(std::size(field) - 1, size_t(MACRO_VALUE_SIZE - 1)));
  return TRUE;
}

template <const char* Text>
void read_constant(char* out) {
  copy_bounded(out, Text, MACRO_VALUE_SIZE - 1);
}

// The name a hook runs; empty when it runs nothing.
template <KeyBinding CommandState::*Hook>
void read_hook(char* out) {
  const char* name = binding_target_name(&(ed->*Hook));
  copy_bounded(out, name ? name : "", MACRO_VALUE_SIZE - 1);
}

template <KeyBinding CommandState::*Hook>
int write_hook(const char* value) {
  return bind_hook_by_name(ed->*Hook, value);
}
