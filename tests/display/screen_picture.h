#pragma once
// Screen expectations as text pictures: the recorded rows as strings with
// trailing blanks removed, and helpers to set up a buffer to show.
#include <string>
#include <vector>

struct Line;

std::vector<std::string> screen_rows(int first, int count);
// Prints the recorded screen as an initializer list, to paste as a new
// expectation.
void print_screen();

// Replaces the current buffer's text with lines and puts the dot, the top
// line and the window's flags as a fresh window would have them.
void load_lines(const std::vector<std::string>& lines);
// The dot on line index (0-based) at byte offset; raises WF_MOVE.
void put_dot(int line, int offset = 0);
Line* nth_line(int index);
