#pragma once
// Windows: bands of screen rows showing part of one buffer.
#include <cstdint>

#include "core/buffer.h"
#include "core/line.h"

// Window update flags, raised by editing code and consumed by the display.
inline constexpr uint8_t WF_FORCE = 0x01;
inline constexpr uint8_t WF_MOVE = 0x02;
inline constexpr uint8_t WF_EDIT = 0x04;
inline constexpr uint8_t WF_HARD = 0x08;
inline constexpr uint8_t WF_MODE = 0x10;
inline constexpr uint8_t WF_COLOR = 0x20;

struct Window {
  Window* next;                    // next window below on the same screen
  Buffer* buffer;                  // the buffer shown
  Line* top_line;                  // line shown on the first text row
  Line* dot_line;                  // the dot
  int16_t dot_offset;              // byte offset of the dot in dot_line
  Line* mark_line[NUM_MARKS];      // marks; none means unset
  int16_t mark_offset[NUM_MARKS];  // offsets of the marks
  uint8_t top_row;                 // screen row of the first text row
  uint8_t rows;                    // text rows; the mode line follows them
  int8_t force_row;                // reframe target row; 0 centres, < 0 counts from the bottom
  uint8_t flags;                   // WF_ bits
  uint8_t fore_color;              // foreground colour index of the text
  uint8_t back_color;              // background colour index
  int16_t first_column;            // first text column shown
};

int window_popup(Buffer* bp);
int window_dot_row();
int window_number();
int window_total();

// Makes wp the current window (and its buffer current) and marks every mode
// line of the current screen, which shows which window is current.
void make_window_current(Window* wp);
// The window stops showing its buffer: the buffer's window count falls and,
// when no window is left on it, keeps the window's dot, marks and column.
void window_leave_buffer(Window* wp);
// Releases a window record (after window_leave_buffer).
void window_release(Window* wp);
// Steps a line forward n times, stopping at the header, or back n times,
// stopping before it (on the first line).
Line* lines_forward(Line* lp, Line* header, int n);
Line* lines_back(Line* lp, Line* header, int n);
