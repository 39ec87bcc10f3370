#include "command/command_loop.h"
#include "core/editor.h"
#include "display/window_rows.h"
#include "edit/motion_commands.h"

namespace {

// Scrolls the window by `count` lines (down when positive; without an
// argument a window's height less two, in the direction `sign`) and keeps
// the dot on the same window row, unless the buffer ends first.
int scroll_page(int f, int count, int sign) {
  Window* wp = ed->current_window;
  Line* header = wp->buffer->header;
  // Keys typed ahead and macros run without redrawing, so the dot may have
  // left the view last framed (M-< then ^V): the page starts from the view
  // the display would have shown.
  reframe(wp);
  if (!f) count = sign * (wp->rows - 2 > 1 ? wp->rows - 2 : 1);
  if (!(ed->last_command_flags & CF_VMOVE)) ed->goal_column = current_column(false);
  ed->this_command_flags |= CF_VMOVE;
  int row = 0;
  for (Line* lp = wp->top_line; lp != wp->dot_line && lp != header; lp = lp->next) ++row;
  wp->top_line = count >= 0 ? lines_forward(wp->top_line, header, count)
                            : lines_back(wp->top_line, header, -count);
  wp->dot_line = lines_forward(wp->top_line, header, row);
  wp->dot_offset = int16_t(goal_offset(wp->dot_line));
  wp->flags |= WF_HARD;
  return TRUE;
}

}  // namespace

int next_page(int f, int16_t n) { return scroll_page(f, n, 1); }
int previous_page(int f, int16_t n) { return scroll_page(f, -n, -1); }
