#pragma once
// A position in the current buffer that steps over the text without moving
// the dot: the fence and brace searches look at many characters and only
// sometimes move the dot to one of them.
#include "core/line.h"

struct TextCursor {
  Line* line;
  int offset;

  static TextCursor at_dot();
  void put_dot() const;  // moves the current window's dot here

  // The byte here, 13 at the end of a line (the line break).
  int char_here() const;
  bool at_buffer_start() const;  // offset 0 of the first line
  bool at_buffer_end() const;    // the end of the last line, or the header
  // One step back or forward; false, without moving, at the buffer's edge.
  bool back();
  bool forward();
};
