#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "display/window_rows.h"

namespace {

bool dot_in_view(const Window* wp, int rows) {
  const Line* lp = wp->top_line;
  for (int i = 0; i < rows; ++i) {
    if (lp == wp->dot_line) return true;
    if (lp == wp->buffer->header) return false;
    lp = lp->next;
  }
  return false;
}

int requested_row(const Window* wp, int rows) {
  int n = wp->force_row;
  if (n > 0) return n - 1 < rows - 1 ? n - 1 : rows - 1;
  if (n < 0) return rows + n > 0 ? rows + n : 0;
  return rows / 2;
}

// Scrolls just far enough: the dot lands on the last row when it lies below
// the old view, on the first when above. Walks both ways at once so that a
// nearby dot is found without walking the whole buffer. The header line (the
// end of the text) is only ever met going forward: reaching it backward is
// not finding a dot that stands there.
int smooth_row(const Window* wp, int rows) {
  const Line* header = wp->buffer->header;
  const Line* forward = wp->top_line;
  const Line* backward = wp->top_line;
  while (forward != header || backward != header) {
    if (forward != header) {
      forward = forward->next;
      if (forward == wp->dot_line) return rows - 1;
    }
    if (backward != header) {
      backward = backward->prev;
      if (backward == wp->dot_line && backward != header) return 0;
    }
    if (forward == wp->top_line || backward == wp->top_line) {
      ml_force("BUG IN SMOOTH SCROLL--GET VOK!\n");
      ed->term.get_char();
      break;
    }
  }
  // Neither walk could move (the old top line is the end of the text): the
  // request is taken as the row itself, kept inside the window.
  int n = wp->force_row;
  return n < 0 ? 0 : n < rows - 1 ? n : rows - 1;
}

}  // namespace

void reframe(Window* wp) {
  int rows = window_text_rows(wp);
  bool forced = wp->flags & WF_FORCE;
  if (!forced && dot_in_view(wp, rows)) return;
  int row = ed->sscroll && !forced ? smooth_row(wp, rows) : requested_row(wp, rows);
  const Line* header = wp->buffer->header;
  Line* lp = wp->dot_line;
  for (int i = 0; i < row && lp->prev != header; ++i) lp = lp->prev;
  wp->top_line = lp;
  wp->flags = uint8_t((wp->flags | WF_HARD) & ~WF_FORCE);
}
