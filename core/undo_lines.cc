/*
 * Converts between lines of the ring and their numbers by walking from the known line or the top.
 * A successful walk stores its line and number through known(), so lookups in either direction
 * shorten the next one.
 */
#include "core/undo_lines.h"

#include "core/editor.h"
#include "core/line.h"

namespace {

int32_t known(UndoHistory& h, Line* lp, int32_t number) {
  h.known_line = lp;
  h.known_number = number;
  return number;
}

}  // namespace

int32_t undo_first_number(UndoHistory& h, Buffer* bp) {
  if (h.hidden_above < 0) {
    int32_t count = 0;
    // The hidden lines end in null, not at a header as the ring does. The count is kept until
    // hidden_above is set back to -1.
    if (bp->flags & BF_NARROWED)
      for (Line* lp = bp->narrow_top; lp; lp = lp->next) ++count;
    h.hidden_above = count;
  }
  return h.hidden_above + 1;
}

int32_t undo_number_of(UndoHistory& h, Buffer* bp, Line* lp) {
  if (h.known_line == lp) return h.known_number;
  Line* header = bp->header;
  Line* top = header->next;
  int32_t top_number = undo_first_number(h, bp);
  Line* down = h.known_line;
  Line* up = h.known_line;
  int32_t down_number = h.known_number;
  int32_t up_number = h.known_number;
  for (;;) {
    if (top == lp) return known(h, lp, top_number);
    if (down == lp) return known(h, lp, down_number);
    if (up == lp) return known(h, lp, up_number);
    bool moved = false;
    if (top != header) {
      top = top->next;
      ++top_number;
      moved = true;
    }
    if (down && down != header) {
      down = down->next;
      ++down_number;
      moved = true;
    }
    if (up && up != header->next) {
      up = up->prev;
      --up_number;
      moved = true;
    }
    // All three walkers have reached their ends, so lp is not in the ring.
    if (!moved) return -1;
  }
}

Line* undo_line_numbered(UndoHistory& h, Buffer* bp, int32_t number) {
  int32_t first = undo_first_number(h, bp);
  if (number < first) return nullptr;
  Line* header = bp->header;
  Line* lp = header->next;
  int32_t at = first;
  if (h.known_line && (number >= h.known_number || h.known_number - number < number - first)) {
    lp = h.known_line;
    at = h.known_number;
  }
  for (; at < number; ++at) {
    // The header is a valid answer, one past the last line; a step beyond it is not.
    if (lp == header) return nullptr;
    lp = lp->next;
  }
  for (; at > number; --at) lp = lp->prev;
  known(h, lp, number);
  return lp;
}

int32_t undo_ring_lines(Buffer* bp) {
  int32_t count = 0;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next) ++count;
  return count;
}
