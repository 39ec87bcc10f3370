#pragma once
// One text line and the editing primitives that change text at the dot.
#include <cstdint>

#include "core/status.h"

struct Buffer;

// A line is one allocation: this head, then `size` bytes of text. Line breaks
// are implicit between consecutive lines of a buffer's ring; the ring is
// closed by the buffer's empty header line (size 0).
struct Line {
  Line* next;    // following line in the ring
  Line* prev;    // preceding line in the ring
  int16_t size;  // bytes of text room allocated behind the head
  int16_t used;  // bytes of text in use, 0..size

  uint8_t* text() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* text() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};

// The most bytes a line can hold: its counts are 16-bit.
inline constexpr int MAX_LINE_LENGTH = 32767;

Line* line_alloc(int n);
void line_free(Line* lp);
void line_changed(int window_flags);
int line_insert(int n, int c);
int line_insert_string(const char* s);
int line_overwrite_char(int c);
int line_overwrite_string(const char* s);
int line_newline();
int line_delete(int32_t n, bool kill);
int line_join();
const char* current_line_text();
int set_current_line_text(const char* s);
int buffer_append_line(Buffer* bp, const char* s);
