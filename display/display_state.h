#pragma once
// The display subsystem's part of the one editor state object
// (core/editor.h): the virtual screen, the cursor cache and the message line.
#include <cstdint>

#include "display/video_row.h"

inline constexpr int LAST_MESSAGE_SIZE = 128;  // $lastmesg, terminator included

struct DisplayState {
  VideoRow* virtual_rows = nullptr;   // max_row rows, rendered by update
  VideoRow* physical_rows = nullptr;  // what the display shows (comparing writer only)
  int allocated_rows = 0;             // rows in each array

  int vt_row = 0, vt_col = 0;  // where vt_putc writes; vt_col may be negative
  int tab_offset = 0;          // line columns left of the row, for tab stops
  int left_bound = 0;          // first line column of the extended cursor row
  int cursor_row = 0, cursor_col = 0;  // screen position of the dot
  // Where the terminal's cursor is known to be. The message line also counts
  // its columns here, past the last column when a message is too long.
  int term_row = 1000, term_col = 1000;

  bool screen_garbage = true;    // the next update redraws everything
  bool message_present = false;  // a message is shown on the message line
  char last_message[LAST_MESSAGE_SIZE] = "";  // text of the most recent message
  int last_message_length = 0;   // characters sent since the message began
  bool term_has_reverse = false; // set by the driver's open: reverse video works

  DisplayState() = default;
  DisplayState(const DisplayState&) = delete;
  DisplayState& operator=(const DisplayState&) = delete;
  ~DisplayState();  // releases the row arrays
};
