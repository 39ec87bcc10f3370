/*
 * Allocates, frees and appends the lines of a buffer's ring, and flags windows after a change. A
 * new line comes unlinked, so its caller must join it to a ring.
 */
#include "core/line.h"

#include <cstring>
#include <new>

#include "core/editor.h"
#include "core/position_fixup.h"
#include "core/undo_record.h"
#include "display/message_line.h"

Line* line_alloc(int n) {
  if (n > MAX_LINE_LENGTH) {
    ml_write("Line too long");
    return nullptr;
  }
  void* p = n >= 0 ? model_alloc(line_bytes(n)) : nullptr;
  if (!p) {
    ml_write("%%Out of memory");
    return nullptr;
  }
  return new (p) Line{nullptr, nullptr, int16_t(n), int16_t(n)};
}

void line_release(Line* lp) { model_release(lp, line_bytes(lp->size)); }

void line_free(Line* lp) {
  // Undo gets the text and positions move off the line while it is still linked and allocated;
  // next is kept because lp is gone when undo_follow runs.
  UndoMark at = undo_mark(lp);
  undo_record(at, UNDO_DELETE, 0, lp->text(), lp->used, true);
  Line* next = lp->next;
  fixup_free(lp);
  lp->prev->next = lp->next;
  lp->next->prev = lp->prev;
  line_release(lp);
  undo_follow(at, next);
}

void line_changed(int window_flags) {
  Buffer* bp = ed->current_buffer;
  // The caller's flags count only when exactly one window shows the buffer; otherwise WF_HARD
  // replaces them.
  if (bp->window_count != 1) window_flags = WF_HARD;
  if (!(bp->flags & BF_CHANGED)) {
    bp->flags |= BF_CHANGED;
    window_flags |= WF_MODE;
  }
  for_each_window([&](Window* wp) {
    if (wp->buffer == bp) wp->flags |= uint8_t(window_flags);
  });
}

int buffer_append_bytes(Buffer* bp, const char* bytes, int n) {
  if (!allow_text_change(bp)) return FALSE;
  Line* lp = line_alloc(n);
  if (!lp) return FALSE;
  if (n > 0) std::memcpy(lp->text(), bytes, size_t(n));
  Line* header = bp->header;
  // In an empty ring header->prev is the header itself, so the same four links serve.
  lp->next = header;
  lp->prev = header->prev;
  header->prev->next = lp;
  header->prev = lp;
  if (bp->dot_line == header) bp->dot_line = lp;
  undo_forget_lines(bp);
  return TRUE;
}

int buffer_append_line(Buffer* bp, const char* s) {
  size_t n = std::strlen(s);
  // Compared as size_t, before the cast to int could change a huge length.
  if (n > size_t(MAX_LINE_LENGTH)) {
    ml_write("Line too long");
    return FALSE;
  }
  return buffer_append_bytes(bp, s, int(n));
}
