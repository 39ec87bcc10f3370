#pragma once
// A fresh editor whose current buffer holds a given text, with helpers to
// place and read the dot as (line index, offset).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/editor.h"
#include "tests/support/test_editor.h"

using Dot = std::pair<int, int>;

// The message line and the dot as they stood when a key was read.
struct KeyMoment {
  std::string message;
  Dot dot;
};

class SearchTest : public ::testing::Test {
 public:
  void SetUp() override { start_test_editor(); }

  // Lines separated by "\n"; the dot goes to the start of the first line.
  void load(const std::string& text, uint16_t modes = 0);
  void put_dot(int line, int offset);
  std::pair<int, int> dot() const;
  // Makes the given pattern the remembered one, as typing it would.
  void remember(const char* pattern);
  std::string message() const { return ed->last_message; }
  int beeps() const { return test_screen().beeps; }
  // From now on every key read first notes a KeyMoment in `moments`.
  void record_moments();
  // What the command loop does between two commands.
  void next_command();

  std::vector<KeyMoment> moments;
};

