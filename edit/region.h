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

// Copies r's bytes into out, byte 13 for each line break, and terminates
// it; out must hold r.size + 1 bytes. Returns out.
char* region_to_string(char* out, const Region& r);

inline constexpr int REGION_TEXT_SIZE = 128;

// The region's first 127 bytes at most, written into out (which holds
// REGION_TEXT_SIZE bytes), or "ERROR" when there is no region.
const char* region_text(char* out);

// Frees the lines that narrowing hid and clears BF_NARROWED; buffer_clear
// calls it so that a later widen finds nothing stale to splice back.
void release_narrowing(Buffer* bp);
