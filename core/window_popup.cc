#include "core/editor.h"
#include "core/window_commands.h"
#include "display/message_line.h"
#include "display/update.h"

namespace {

bool shown_on_current_screen(const Buffer* bp) {
  for (const Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp->buffer == bp) return true;
  return false;
}

}  // namespace

// A buffer that only another screen shows still needs a window (or the
// pop-up) here: the screen being looked at is the current one.
int window_popup(Buffer* bp) {
  if (!shown_on_current_screen(bp)) {
    if (ed->popflag) return pop_up_list(bp);
    if (!ed->window_list->next && split_current_window(FALSE, 1) != TRUE) return FALSE;
    Window* target = ed->window_list;
    if (target == ed->current_window) target = target->next;
    window_leave_buffer(target);
    target->buffer = bp;
    ++bp->window_count;
  }
  Line* first = bp->header->next;
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (wp->buffer != bp) continue;
    wp->top_line = wp->dot_line = first;
    wp->dot_offset = 0;
    for (int i = 0; i < NUM_MARKS; ++i) {
      wp->mark_line[i] = nullptr;
      wp->mark_offset[i] = 0;
    }
    wp->flags |= WF_MODE | WF_HARD;
  }
  bp->modes |= MD_VIEW;
  update_mode_lines();
  return TRUE;
}
