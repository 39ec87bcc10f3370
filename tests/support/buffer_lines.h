#pragma once
// The current buffer's text set from lines and read back, and its lines
// and the current window's positions named by index: 0 for the first line,
// -1 for the header (the end of the buffer).
#include <initializer_list>
#include <string>
#include <vector>

#include "core/editor.h"

// Replaces the current buffer's text with the lines. The buffer counts as
// unchanged, and every window on it shows it afresh from the first line,
// the dot there and no mark set.
void set_lines(const std::vector<std::string>& lines);
void set_lines(std::initializer_list<const char*> lines);
// The same with the lines split at "\n" (a final "\n" makes an empty last
// line).
void set_text(const std::string& text);

// The text of buffer bp (the current one by default), lines joined by "\n".
std::string buffer_text(const Buffer* bp = nullptr);
// Every line of bp's ring as text, hidden lines of a narrowed buffer aside.
std::vector<std::string> buffer_lines(const Buffer* bp);
// The same for the buffer of that name; none when there is no such buffer.
std::vector<std::string> buffer_lines(const char* name);

Line* line_at(int index);
// The index of lp in bp's ring (the current buffer's by default), -1 for
// the header, -2 when it is not there.
int line_index(const Line* lp, const Buffer* bp = nullptr);
std::string line_text(int index);

// The dot on line index at byte offset; raises WF_MOVE.
void put_dot(int line, int offset = 0);
void put_mark(int line, int offset);  // mark 0 of the current window
int dot_line_index();
int dot_offset();

// The kill buffer's contents, byte 13 for each line break.
std::string kill_text();
