#pragma once
// One text line and the editing primitives that change text at the dot.
#include <cstddef>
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

  // The text starts right after `used`, in the head's tail padding: four
  // bytes a line saves on every one of a large file's millions of lines.
  uint8_t* text() { return reinterpret_cast<uint8_t*>(this) + text_offset; }
  const uint8_t* text() const { return reinterpret_cast<const uint8_t*>(this) + text_offset; }

  static constexpr size_t text_offset = 2 * sizeof(Line*) + 2 * sizeof(int16_t);
};
static_assert(sizeof(Line) == 24);

// The most bytes a line can hold: its counts are 16-bit.
inline constexpr int MAX_LINE_LENGTH = 32767;

// Bytes of storage a line with `size` bytes of room occupies.
inline size_t line_bytes(int size) {
  size_t bytes = Line::text_offset + size_t(size);
  return bytes < sizeof(Line) ? sizeof(Line) : bytes;
}

// A line of n bytes (size = used = n), links unset; none after writing
// "%%Out of memory", or "Line too long" past MAX_LINE_LENGTH.
Line* line_alloc(int n);
// Returns a line's storage without touching positions or links.
void line_release(Line* lp);
// Moves every position on the line to the start of the next one, unlinks
// the line and releases it.
void line_free(Line* lp);
void line_changed(int window_flags);
int line_insert(int n, int c);
// The n bytes at the dot, as line_insert puts in n copies of one.
int line_insert_bytes(const uint8_t* bytes, int n);
// Replaces the byte at the offset of lp, a line of the current buffer, in
// place; the caller raises the window flags.
void line_set_byte(Line* lp, int offset, int c);
int line_insert_string(const char* s);
int line_overwrite_char(int c);
int line_overwrite_string(const char* s);
int line_newline();
int line_delete(int32_t n, bool kill);
int line_join();
const char* current_line_text();
int set_current_line_text(const char* s);
int buffer_append_line(Buffer* bp, const char* s);
// The same for n bytes that need not be terminated (and may hold zero
// bytes): the file reader's way of adding each line it reads. O(1).
int buffer_append_bytes(Buffer* bp, const char* bytes, int n);
