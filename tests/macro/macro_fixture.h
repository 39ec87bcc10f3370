#pragma once
// The macro tests' fixture: a fresh editor, and values computed as a macro
// line computes them.
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/test_editor.h"

class MacroTest : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

// The value of the first token of `line`, with the rest of the line as the
// source of its arguments; "<none>" when it has no value.
std::string value_of(const std::string& line);
// The value of an editor variable, as a "$name" token gives it.
std::string variable(const char* name);
// Sets a variable by its "$" or "%" name; the status of set_variable.
int assign(const char* name, const char* value);
