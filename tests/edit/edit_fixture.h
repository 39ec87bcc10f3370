#pragma once
// The editing tests' fixture: a fresh editor whose "main" buffer holds given
// text, with positions named by line index (-1 for the header, the end of
// the buffer).
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "tests/support/test_editor.h"

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

// Replaces the current buffer's text with lines split at "\n" and puts the
// dot at the start of the first line; the buffer counts as unchanged and
// the window, showing it from the first line, has no marks.
void set_text(const std::string& text);
Line* line_at(int index);
int line_index(const Line* lp);
void put_dot(int line, int offset);
void put_mark(int line, int offset);  // mark 0 of the current window
int dot_line_index();
int dot_offset();
// The kill buffer's contents, byte 13 for each line break.
std::string kill_text();
