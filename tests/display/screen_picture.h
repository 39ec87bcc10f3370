#pragma once
// Screen expectations as text pictures: the recorded rows as strings with
// trailing blanks removed, and helpers to set up a buffer to show
// (tests/support/buffer_lines.h).
#include <string>
#include <vector>

#include "tests/support/buffer_lines.h"

std::vector<std::string> screen_rows(int first, int count);
// Prints the recorded screen as an initializer list, to paste as a new
// expectation.
void print_screen();

// Replaces the current buffer's text with lines (set_lines) and asks for
// the mode line as well, as a fresh window would.
void load_lines(const std::vector<std::string>& lines);
