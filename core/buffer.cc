#include "core/buffer.h"

#include <cstring>

#include "command/bindings.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/memory.h"
#include "core/position_fixup.h"
#include "core/undo_history.h"
#include "display/message_line.h"
#include "edit/region.h"

namespace {

bool sorts_after(const char* a, const char* b) {
  return std::strcmp(a, b) > 0;  // strcmp compares bytes as unsigned char
}

void link_in_name_order(Buffer* bp) {
  Buffer* first = ed->buffer_list;
  // An empty list, or a first name that sorts after the new one, changes the list head itself.
  if (!first || sorts_after(first->name, bp->name)) {
    bp->next = first;
    ed->buffer_list = bp;
    return;
  }
  Buffer* at = first;
  while (at->next && !sorts_after(at->next->name, bp->name)) at = at->next;
  bp->next = at->next;
  at->next = bp;
}

// Every position in bp's text goes to its header, as freeing the lines one
// by one would leave them, without walking the windows once per line.
void move_positions_to_header(Buffer* bp) {
  // The header outlives the clearing, so positions moved to it stay valid while the text lines are
  // released.
  Line* header = bp->header;
  for_each_window([&](Window* wp) {
    if (wp->buffer != bp) return;
    wp->top_line = wp->dot_line = header;
    wp->dot_offset = 0;
    for (int i = 0; i < NUM_MARKS; ++i)
      if (wp->mark_line[i]) {
        wp->mark_line[i] = header;
        wp->mark_offset[i] = 0;
      }
  });
}

}  // namespace

// Names are cut to what a buffer can hold before they are looked up, so a
// long name finds the buffer it made instead of making another.
Buffer* buffer_find(const char* long_name, bool create, uint8_t flags) {
  char name[MAX_BUFFER_NAME] = "";
  // Appending to an empty string always leaves a terminator: a name of 40 bytes is cut to its
  // first 31.
  std::strncat(name, long_name, MAX_BUFFER_NAME - 1);
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if (std::strcmp(bp->name, name) == 0) return bp;
  if (!create) return nullptr;
  Buffer* bp = model_new<Buffer>();
  if (!bp) return nullptr;
  Line* header = line_alloc(0);
  if (!header) {
    model_delete(bp);
    return nullptr;
  }
  // An empty ring is the header linked to itself, so walks that start at header->next stop at once
  // and neighbour links are never null.
  header->next = header->prev = header;
  bp->header = bp->dot_line = header;
  // An active buffer has no file waiting; buffer_switch reads the file of one whose active field
  // is zero.
  bp->active = TRUE;
  bp->flags = flags;
  bp->modes = ed->global_modes;
  std::strcpy(bp->name, name);
  link_in_name_order(bp);
  return bp;
}

int allow_text_change(const Buffer* bp) {
  if (bp->exec_level == 0) return TRUE;
  ml_write("%%Can not change an executing buffer");
  return FALSE;
}

int buffer_clear(Buffer* bp) {
  if (!allow_text_change(bp)) return FALSE;
  if ((bp->flags & BF_CHANGED) && !(bp->flags & BF_INVISIBLE)) {
    int status = ask_yes_no("Discard changes");
    if (status != TRUE) return status;
  }
  bp->flags &= uint8_t(~BF_CHANGED);
  undo_release(bp);
  release_narrowing(bp);
  move_positions_to_header(bp);
  Line* header = bp->header;
  for (Line* lp = header->next; lp != header;) {
    Line* next = lp->next;
    line_release(lp);
    lp = next;
  }
  header->next = header->prev = header;
  bp->dot_line = header;
  bp->dot_offset = 0;
  for (int i = 0; i < NUM_MARKS; ++i) {
    bp->mark_line[i] = nullptr;
    bp->mark_offset[i] = 0;
  }
  bp->first_column = 0;
  return TRUE;
}

void buffer_set_modes(Buffer* bp, uint16_t modes) {
  bool crypt_changed = (bp->modes ^ modes) & MD_CRYPT;
  bp->modes = modes;
  if (!crypt_changed) return;
  bp->flags |= BF_CHANGED;
  for_each_window([bp](Window* wp) {
    if (wp->buffer == bp) wp->flags |= WF_MODE;
  });
}

int buffer_delete(Buffer* bp) {
  if (bp->window_count != 0) {
    ml_write("Buffer is being displayed");
    return FALSE;
  }
  if (bp->exec_level != 0) {
    ml_write("%%Can not kill an executing buffer");
    return FALSE;
  }
  int status = buffer_clear(bp);
  if (status != TRUE) return status;
  Buffer** link = &ed->buffer_list;
  while (*link != bp) link = &(*link)->next;
  *link = bp->next;
  if (ed->list_buffer == bp) ed->list_buffer = nullptr;
  if (ed->screens_buffer == bp) ed->screens_buffer = nullptr;
  if (ed->store_target == bp) {
    // A store started at the keyboard waits for the next macro run; with
    // its target gone there is nothing left to store into.
    ed->store_target = nullptr;
    ed->storing_macro = false;
  }
  unbind_macro_buffer(bp);
  line_release(bp->header);
  model_delete(bp);
  return TRUE;
}

// Without a current buffer, the first visible one is taken. Otherwise the search starts after the
// current buffer and gives none when no other is visible.
Buffer* buffer_default_next() {
  Buffer* current = ed->current_buffer;
  if (!current) {
    for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
      if (!(bp->flags & BF_INVISIBLE)) return bp;
    return nullptr;
  }
  for (Buffer* bp = current->next;; bp = bp->next) {
    // Past the end the search goes on from the front: in a list A, B, C with C current, A is tried
    // next. Coming back to the current buffer ends it.
    if (!bp) bp = ed->buffer_list;
    if (bp == current) return nullptr;
    if (!(bp->flags & BF_INVISIBLE)) return bp;
  }
}

int any_buffer_changed() {
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if ((bp->flags & (BF_INVISIBLE | BF_CHANGED)) == BF_CHANGED) return TRUE;
  return FALSE;
}
