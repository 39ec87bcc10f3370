/*
 * Finds the stretch between dot and mark 0, whichever comes first, and counts its lines or copies
 * its text. region_get does the search and the rest build on its result, a start position and a
 * size in which each line break is one byte.
 */
#include "edit/region.h"

#include <cstring>

#include "core/editor.h"
#include "display/message_line.h"

namespace {

// Mark and dot on different lines: search outward from the dot in both
// directions at once, so the cost follows the region, not the buffer.
int region_across_lines(Region* r, Line* dot, int dot_offset, Line* mark, int mark_offset) {
  Line* header = ed->current_buffer->header;
  Line* forward = dot;
  // Counts the rest of the dot's line and its break. From offset 3 of a 10-byte line to offset 4
  // of the next, the size is 8 + 4 = 12.
  int32_t forward_size = dot->used - dot_offset + 1;
  Line* backward = dot;
  int32_t backward_size = dot_offset;
  for (;;) {
    if (forward == header && backward->prev == header) {
      ml_write("Bug: lost mark");
      return FALSE;
    }
    if (forward != header) {
      forward = forward->next;
      // Compared before the header check comes round again, so a mark on the header is found too.
      if (forward == mark) {
        *r = {dot, int16_t(dot_offset), forward_size + mark_offset};
        return TRUE;
      }
      forward_size += forward->used + 1;
    }
    if (backward->prev != header) {
      backward = backward->prev;
      // Holds the distance from this line's start to the dot, so the bytes before the mark are
      // subtracted on a match.
      backward_size += backward->used + 1;
      if (backward == mark) {
        *r = {mark, int16_t(mark_offset), backward_size - mark_offset};
        return TRUE;
      }
    }
  }
}

}  // namespace

int region_get(Region* r) {
  Window* wp = ed->current_window;
  Line* mark = wp->mark_line[0];
  if (!mark) {
    ml_write("No mark set in this window");
    return FALSE;
  }
  int mark_offset = wp->mark_offset[0];
  int dot_offset = wp->dot_offset;
  if (mark == wp->dot_line) {
    bool dot_first = dot_offset < mark_offset;
    *r = {mark, int16_t(dot_first ? dot_offset : mark_offset),
          dot_first ? mark_offset - dot_offset : dot_offset - mark_offset};
    return TRUE;
  }
  return region_across_lines(r, wp->dot_line, dot_offset, mark, mark_offset);
}

int count_region_lines(int32_t* count) {
  *count = 0;
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  // Measured from the start of the first line: offset 3 and size 9 give 12, a 10-byte line uses
  // 11, and the 1 left counts a second line. A region ending just after a break does not count the
  // line below.
  int32_t remaining = r.size + r.start_offset;
  for (Line* lp = r.start_line; remaining > 0; lp = lp->next) {
    remaining -= lp->used + 1;
    ++*count;
  }
  Window* wp = ed->current_window;
  wp->dot_line = r.start_line;
  wp->dot_offset = r.start_offset;
  wp->flags |= WF_MOVE;
  return TRUE;
}

int32_t region_lines() {
  int32_t count;
  // The status can be dropped because the count is zeroed before anything can fail.
  count_region_lines(&count);
  return count;
}

char* region_to_string(char* out, const Region& r) {
  char* p = out;
  region_walk(r, [&p](uint8_t* byte) {
    *p++ = byte ? char(*byte) : '\r';
    return TRUE;
  });
  *p = '\0';
  return out;
}

const char* region_text(char* out) {
  Region r;
  if (region_get(&r) != TRUE) return strcpy(out, "ERROR");
  if (r.size > REGION_TEXT_SIZE - 1) r.size = REGION_TEXT_SIZE - 1;
  return region_to_string(out, r);
}
