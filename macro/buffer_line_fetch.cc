#include "macro/buffer_line_fetch.h"

#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "core/position_fixup.h"
#include "macro/macro_state.h"

namespace {

// The window whose dot is the buffer's position while it is shown: the
// current window when it shows the buffer, else the first that does. The
// buffer's saved dot is stale while any window shows it.
Window* window_showing(Buffer* bp) {
  if (ed->current_window->buffer == bp) return ed->current_window;
  Window* found = nullptr;
  for_each_window([&](Window* wp) {
    if (!found && wp->buffer == bp) found = wp;
  });
  return found;
}

}  // namespace

int fetch_buffer_line(const char* name, char* out) {
  Buffer* bp = buffer_find(name, false, 0);
  if (!bp) return FALSE;
  Window* wp = window_showing(bp);
  if (wp) {
    bp->dot_line = wp->dot_line;
    bp->dot_offset = wp->dot_offset;
  }
  Line* lp = bp->dot_line;
  if (lp == bp->header) return FALSE;
  int offset = std::min<int>(bp->dot_offset, lp->used);
  int length = std::min(lp->used - offset, MACRO_VALUE_SIZE - 1);
  std::memcpy(out, lp->text() + offset, size_t(length));
  out[length] = '\0';
  bp->dot_line = lp->next;
  bp->dot_offset = 0;
  if (wp) {
    wp->dot_line = bp->dot_line;
    wp->dot_offset = 0;
    wp->flags |= WF_MOVE;
  }
  return TRUE;
}
