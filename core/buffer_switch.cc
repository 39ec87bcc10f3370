#include "command/command_loop.h"
#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "file/file_commands.h"

namespace {

void run_hook(const KeyBinding& hook) {
  if (hook.kind != BIND_NONE) run_binding(hook, FALSE, 1);
}

void take_saved_positions(Window* wp, const Buffer* bp) {
  wp->dot_line = bp->dot_line;
  wp->dot_offset = bp->dot_offset;
  for (int i = 0; i < NUM_MARKS; ++i) {
    wp->mark_line[i] = bp->mark_line[i];
    wp->mark_offset[i] = bp->mark_offset[i];
  }
  wp->first_column = bp->first_column;
}

void copy_positions(Window* wp, const Window* from) {
  wp->dot_line = from->dot_line;
  wp->dot_offset = from->dot_offset;
  for (int i = 0; i < NUM_MARKS; ++i) {
    wp->mark_line[i] = from->mark_line[i];
    wp->mark_offset[i] = from->mark_offset[i];
  }
  wp->first_column = from->first_column;
}

// The window another view of bp gives its positions from: in each screen
// the first other window on bp; the last screen that has one decides.
const Window* other_view(const Window* current, const Buffer* bp) {
  const Window* found = nullptr;
  for (Screen* sp = ed->screen_list; sp; sp = sp->next) {
    Window* first = sp == ed->screen_list ? ed->window_list : sp->first_window;
    for (Window* wp = first; wp; wp = wp->next)
      if (wp != current && wp->buffer == bp) {
        found = wp;
        break;
      }
  }
  return found;
}

// The file of a buffer named on the command line is read when it is first
// shown. The window already shows the buffer (at its end), so the read and
// any hook it runs work on the buffer the user sees.
void read_deferred_file(Window* wp, Buffer* bp) {
  wp->dot_line = bp->header;
  wp->dot_offset = 0;
  for (int i = 0; i < NUM_MARKS; ++i) {
    wp->mark_line[i] = nullptr;
    wp->mark_offset[i] = 0;
  }
  read_file_into_buffer(bp->file_name, false);
  bp->dot_line = bp->header->next;
  bp->dot_offset = 0;
  bp->active = TRUE;
}

}  // namespace

int buffer_switch(Buffer* bp) {
  run_hook(ed->exbhook);
  Window* wp = ed->current_window;
  window_leave_buffer(wp);
  ed->current_buffer = bp;
  wp->buffer = bp;
  wp->top_line = bp->header;
  wp->flags |= WF_MODE | WF_HARD | WF_FORCE;
  if (!bp->active) read_deferred_file(wp, bp);
  if (bp->window_count++ == 0)
    take_saved_positions(wp, bp);
  else if (const Window* from = other_view(wp, bp))
    copy_positions(wp, from);
  run_hook(ed->bufhook);
  return TRUE;
}
