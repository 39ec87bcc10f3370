#pragma once
// Positions as the scanners see them: a line and an offset, where the end of
// every line reads as the character 13, and the two ends of the buffer.
#include <cstdint>

#include "core/line.h"

inline constexpr int FORWARD = 0;
inline constexpr int REVERSE = 1;
inline constexpr int LINE_END_CHAR = 13;

struct ScanPosition {
  Line* line;
  int offset;
};

// Where the dot ends after a match: at its start or just after its end.
enum Placement { POINT_AT_START, POINT_AT_END };

ScanPosition dot_position();
// Moves the current window's dot and raises WF_MOVE.
void set_dot(const ScanPosition& pos);

// The character at pos (13 at a line end).
inline int char_at(const ScanPosition& pos) {
  return pos.offset >= pos.line->used ? LINE_END_CHAR : pos.line->text()[pos.offset];
}

// Forward: the character at pos, then pos moves past it. Backward: pos moves
// back one and the character there is returned.
int next_char(ScanPosition& pos, int direction);

// Forward: at the end of the last line, or on the header line. Backward: at
// offset 0 of the first line (or of the header of an empty buffer).
bool at_buffer_boundary(const ScanPosition& pos, int direction);

// Moves pos n characters ahead (each line end counting as one); false, with
// pos unchanged, when that reaches the header line. Inline: the plain scan
// calls it once per skip.
inline bool advance_position(ScanPosition& pos, int32_t n, const Line* header) {
  int32_t offset = pos.offset + n;
  Line* lp = pos.line;
  while (offset > lp->used) {
    offset -= lp->used + 1;
    lp = lp->next;
    if (lp == header) return false;
  }
  pos = {lp, static_cast<int>(offset)};
  return true;
}

// Moves pos n characters back; false, with pos unchanged, when that passes
// the first line.
inline bool retreat_position(ScanPosition& pos, int32_t n, const Line* header) {
  int32_t offset = pos.offset - n;
  Line* lp = pos.line;
  while (offset < 0) {
    lp = lp->prev;
    if (lp == header) return false;
    offset += lp->used + 1;
  }
  pos = {lp, static_cast<int>(offset)};
  return true;
}

// The compare of buffer and pattern characters: outside EXACT mode, lower
// case is turned to upper case on both sides first.
int chars_equal(int buffer_char, int pattern_char);

// The fold chars_equal applies, as a table: fold[c] is what c compares as
// in the current buffer's mode.
struct CaseFold {
  uint8_t fold[256];
};
CaseFold current_case_fold();
