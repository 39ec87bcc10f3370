#pragma once
// The virtual screen: rows of characters that update renders windows and
// mode lines into before the changed rows are written to the terminal.
#include <cstdint>

#include "display/video_row.h"

// Opens the terminal and allocates the rows; out of memory ends the program
// with status 1.
void vt_init();
// Leaves an empty message line with the cursor at its start and closes the
// terminal.
void vt_tidy();

void vt_move(int row, int col);
// Renders one byte at (vt_row, vt_col) as the screen shows it: tabs to the
// next stop, control bytes as ^X, with $disphigh bytes above 127 as ^!, and a
// "$" in the last column for whatever runs past the right edge.
void vt_putc(int c);
void vt_erase_eol();  // blanks the rest of the row

// Sends a cursor move only when the terminal's cursor is elsewhere.
void move_cursor(int row, int col);

VideoRow& virtual_row(int row);
// A fresh array of max_row rows of max_cols + 1 blank bytes, or none.
VideoRow* video_rows_new();
