#pragma once
// Where a mouse event falls: the window, line and byte under a screen cell,
// the screen under the pointer, and the bookkeeping every mouse command
// starts with. Rows and columns are relative to the current screen's corner
// unless a name says otherwise.
#include <cstdint>

struct Line;
struct Window;

// The window whose block (its text rows and the mode line row below them)
// holds the row; none above the first window or below the last (the
// message line).
Window* window_at_row(int row);
// The line shown on one of the window's text rows: the buffer's header for
// the row just past the last line (the end of the buffer), none for a row
// further down or outside the text rows.
Line* line_at_row(const Window* wp, int row);
// The byte shown at the window's column, counted from its first column as
// the display counts columns; the line's length when the line ends first.
int offset_at_column(const Window* wp, const Line* lp, int col);
bool is_mode_line_row(const Window* wp, int row);

// Brings the screen under $xpos/$ypos (display coordinates) to the front
// when the pointer is outside the current screen.
void select_screen_under_mouse();
// Makes $xpos/$ypos relative to the current screen's corner.
void adjust_mouse_position();
// Counts this event of the pair: a different pair or another place starts
// the count again.
void count_mouse_click(int pair);
// Whether the pointer is where the last event was.
bool mouse_at_last_position();
void remember_mouse_position();

// Makes wp current, with its buffer, after a press or release there; the
// mode lines are redrawn when the current window changes or differs from
// `previous`, the window of the last event.
void select_window_under_mouse(Window* wp, const Window* previous);
// The line under the pointer in wp, with $xpos corrected for the current
// window's dot row, which the display may show shifted sideways.
Line* line_under_mouse(const Window* wp);
// Moves wp's dot to the byte under the pointer on `lp`.
void put_dot_under_mouse(Window* wp, Line* lp);
