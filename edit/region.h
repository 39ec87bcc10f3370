#pragma once
// The region between the current window's dot and its mark 0, and the
// operations that walk and copy it.
#include <cstdint>

#include "core/status.h"

struct Buffer;
struct Line;

struct Region {
  Line* start_line;      // line of the region's first byte
  int16_t start_offset;  // offset of that byte in start_line
  int32_t size;          // bytes up to the end; a line break counts as one
};

// Fills r from the current window; FALSE with a message when mark 0 is unset
// (or cannot be found in the buffer).
int region_get(Region* r);

// The number of lines the region touches (0 without a mark, after the
// message); moves the dot to the region's start.
int32_t region_lines();
// The same count into *count, with region_get's status.
int count_region_lines(int32_t* count);

// Calls visit(byte) for every byte of r in text order, with a null byte
// pointer for each line break; stops at the first status visit returns
// other than TRUE and returns it.
template <typename Visit>
int region_walk(const Region& r, Visit visit);

// Copies r's bytes into out, byte 13 for each line break, and terminates
// it; out must hold r.size + 1 bytes. Returns out.
char* region_to_string(char* out, const Region& r);

inline constexpr int REGION_TEXT_SIZE = 128;

// The region's first 127 bytes at most, written into out (which holds
// REGION_TEXT_SIZE bytes), or "ERROR" when there is no region.
const char* region_text(char* out);

// Puts the lines that narrowing hid back into bp's ring, where no position
// refers to them, and clears BF_NARROWED. Whoever empties or frees a buffer
// calls it first, so the hidden lines go with the rest and a later widen
// finds nothing stale to splice back.
void release_narrowing(Buffer* bp);

#include "core/line.h"

template <typename Visit>
int region_walk(const Region& r, Visit visit) {
  Line* lp = r.start_line;
  int offset = r.start_offset;
  for (int32_t i = 0; i < r.size; ++i) {
    int status;
    if (offset == lp->used) {
      status = visit(static_cast<uint8_t*>(nullptr));
      lp = lp->next;
      offset = 0;
    } else {
      status = visit(lp->text() + offset++);
    }
    if (status != TRUE) return status;
  }
  return TRUE;
}
