#pragma once
// Small helpers for text model tests: a buffer filled with given lines and
// positions named by line index (-1 for the header, the end of the buffer).
#include <initializer_list>
#include <string>
#include <vector>

#include "core/editor.h"
#include "tests/support/test_editor.h"

// Replaces the current buffer's text with the lines and puts the current
// window's dot at the start of the first line.
void set_lines(std::initializer_list<const char*> lines);

// The line at index i of the current buffer (-1: its header).
Line* line_at(int i);
// The index of lp in bp's ring (-1 for the header, -2 when it is not there).
int line_index(Line* lp, Buffer* bp = nullptr);

// Every line of bp's ring as text, hidden lines of a narrowed buffer aside.
std::vector<std::string> buffer_lines(Buffer* bp);

// The n-th window of the current screen, from the top.
Window* window_at(int n);

void put_dot(int line, int offset);
