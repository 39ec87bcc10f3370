#include "core/editor.h"
#include "core/position_fixup.h"
#include "core/undo_history.h"
#include "display/message_line.h"
#include "edit/region.h"
#include "edit/region_commands.h"

// While narrowed, the hidden lines hang outside the ring in two chains whose
// last lines end in none: the top chain from narrow_top down to the line
// before the first kept line, the bottom chain from narrow_bottom to the old
// last line. Their outer links (narrow_top's prev, narrow_bottom's prev)
// still name the header and the last kept line.

namespace {

Line* chain_end(Line* lp) {
  while (lp->next) lp = lp->next;
  return lp;
}

void hide_above(Buffer* bp, Line* first_kept) {
  Line* header = bp->header;
  if (first_kept == header->next) return;
  bp->narrow_top = header->next;
  first_kept->prev->next = nullptr;
  header->next = first_kept;
  first_kept->prev = header;
}

void hide_from(Buffer* bp, Line* first_hidden) {
  Line* header = bp->header;
  if (first_hidden == header) return;
  bp->narrow_bottom = first_hidden;
  header->prev->next = nullptr;
  first_hidden->prev->next = header;
  header->prev = first_hidden->prev;
}

void restore_above(Buffer* bp) {
  if (!bp->narrow_top) return;
  Line* header = bp->header;
  Line* last_hidden = chain_end(bp->narrow_top);
  Line* first_kept = header->next;
  last_hidden->next = first_kept;
  first_kept->prev = last_hidden;
  header->next = bp->narrow_top;
  bp->narrow_top->prev = header;
  bp->narrow_top = nullptr;
}

void restore_below(Buffer* bp) {
  if (!bp->narrow_bottom) return;
  Line* header = bp->header;
  Line* last_hidden = chain_end(bp->narrow_bottom);
  Line* last_kept = header->prev;
  last_hidden->next = header;
  last_kept->next = bp->narrow_bottom;
  bp->narrow_bottom->prev = last_kept;
  header->prev = last_hidden;
  bp->narrow_bottom = nullptr;
}

// The line holding the end of a region of `size` bytes from offset 0 of lp.
Line* line_of_region_end(Line* lp, int32_t size) {
  while (size > lp->used) {
    size -= lp->used + 1;
    lp = lp->next;
  }
  return lp;
}

void flag_windows_on(Buffer* bp) {
  for_each_window([bp](Window* wp) {
    if (wp->buffer == bp) wp->flags |= WF_MODE | WF_HARD;
  });
}

}  // namespace

int narrow_to_region(int, int16_t) {
  Window* cw = ed->current_window;
  Buffer* bp = cw->buffer;
  if (bp->flags & BF_NARROWED) {
    ml_write("%%This buffer is already narrowed");
    return FALSE;
  }
  // The hidden lines leave the ring, so a macro running from the buffer
  // would walk off its own lines.
  if (!allow_text_change(bp)) return FALSE;
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  cw->dot_line = r.start_line;
  cw->dot_offset = 0;
  cw->flags |= WF_MOVE;
  int32_t size = r.size + r.start_offset;
  if (r.start_line->used >= size) {
    ml_write("%%Must narrow at least 1 full line");
    return FALSE;
  }
  Line* first_hidden_below = line_of_region_end(r.start_line, size);
  hide_above(bp, r.start_line);
  hide_from(bp, first_hidden_below);
  for_each_window([&](Window* wp) {
    if (wp->buffer != bp) return;
    wp->top_line = wp->dot_line = r.start_line;
    wp->dot_offset = 0;
    for (int i = 0; i < NUM_MARKS; ++i) {
      wp->mark_line[i] = r.start_line;
      wp->mark_offset[i] = 0;
    }
  });
  flag_windows_on(bp);
  bp->flags |= BF_NARROWED;
  undo_forget_lines(bp);
  ml_write("[Buffer is narrowed]");
  return TRUE;
}

int widen_from_region(int, int16_t) {
  Window* cw = ed->current_window;
  Buffer* bp = cw->buffer;
  if (!(bp->flags & BF_NARROWED)) {
    ml_write("%%This buffer is not narrowed");
    return FALSE;
  }
  restore_above(bp);
  if (bp->narrow_bottom) {
    // The end of the narrowed text is the start of the first hidden line.
    Line* header = bp->header;
    if (cw->dot_line == header) {
      cw->dot_line = bp->narrow_bottom;
      cw->dot_offset = 0;
    }
    for (int i = 0; i < NUM_MARKS; ++i) {
      if (cw->mark_line[i] != header) continue;
      cw->mark_line[i] = bp->narrow_bottom;
      cw->mark_offset[i] = 0;
    }
    restore_below(bp);
  }
  flag_windows_on(bp);
  bp->flags &= uint8_t(~BF_NARROWED);
  undo_forget_lines(bp);
  ml_write("[Buffer is widened]");
  return TRUE;
}

void release_narrowing(Buffer* bp) {
  restore_above(bp);
  restore_below(bp);
  bp->flags &= uint8_t(~BF_NARROWED);
  undo_forget_lines(bp);
}
