/*
 * Keeps the list of screens, whose head is the one on display, and moves between them. The
 * displayed screen's windows and geometry live in the editor state, so its own record may be out
 * of date. screen_select writes them back, moves the target to the front and loads its values.
 */
#include "core/screen.h"

#include <cstring>

#include "core/editor.h"
#include "core/memory.h"
#include "display/message_line.h"
#include "display/update.h"

namespace {

// Screen names live in the model's memory, so they count toward its limit.
char* copy_name(const char* name) {
  size_t n = std::strlen(name) + 1;
  char* copy = static_cast<char*>(model_alloc(n));
  if (copy) std::memcpy(copy, name, n);
  return copy;
}

void release_name(char* name) {
  // The size is worked out again from the text, so a name must keep its length while the screen
  // holds it.
  if (name) model_release(name, std::strlen(name) + 1);
}

}  // namespace

Screen* screen_create(const char* name, Buffer* bp) {
  Screen* sp = model_new<Screen>();
  if (!sp) return nullptr;
  sp->name = copy_name(name);
  Window* wp = model_new<Window>();
  if (!sp->name || !wp) {
    release_name(sp->name);
    model_delete(sp);
    return nullptr;
  }
  const Terminal& term = ed->term;
  sp->row_origin = term.row_origin;
  sp->col_origin = term.col_origin;
  sp->last_row = term.last_row;
  sp->cols = term.cols;
  sp->first_window = sp->current_window = wp;
  wp->buffer = bp;
  ++bp->window_count;
  wp->top_line = bp->header;
  wp->dot_line = bp->dot_line;
  wp->dot_offset = bp->dot_offset;
  // The mode line takes the row above last_row: with last_row 24, text fills rows 0 to 22, which
  // is 23 rows.
  wp->rows = uint8_t(term.last_row - 1);
  wp->flags = WF_MODE | WF_HARD;
  wp->fore_color = uint8_t(ed->global_fore);
  wp->back_color = uint8_t(ed->global_back);
  // Added at the end, so the displayed screen stays at the head; on an empty list the new screen
  // becomes the head.
  Screen** link = &ed->screen_list;
  while (*link) link = &(*link)->next;
  *link = sp;
  return sp;
}

Screen* screen_lookup(const char* name) {
  for (Screen* sp = ed->screen_list; sp; sp = sp->next)
    if (std::strcmp(sp->name, name) == 0) return sp;
  return nullptr;
}

int screen_select(Screen* sp, bool announce) {
  if (!sp) return FALSE;
  Screen* first = ed->screen_list;
  if (sp == first) return TRUE;

  // The screen being left shows its current window's mode line as that of
  // a window that is not current.
  Window* current = ed->current_window;
  ed->current_window = nullptr;
  mode_line(current);
  update_rows(true);
  ed->current_window = current;

  first->current_window = current;
  first->first_window = ed->window_list;
  first->row_origin = ed->term.row_origin;
  first->col_origin = ed->term.col_origin;
  first->last_row = ed->term.last_row;
  first->cols = ed->term.cols;

  // sp is not the head here, but it must be in the list, or the walk runs off the end.
  Screen** link = &ed->screen_list;
  while (*link != sp) link = &(*link)->next;
  *link = sp->next;
  sp->next = ed->screen_list;
  ed->screen_list = sp;

  ed->window_list = sp->first_window;
  ed->current_window = sp->current_window;
  ed->current_buffer = ed->current_window->buffer;
  adopt_screen_geometry();
  mark_all_windows();
  if (announce) ml_write("[Switched to screen %s]", sp->name);
  return TRUE;
}

// The caller unlinks sp first. It must not be the displayed screen, whose first_window can be out
// of date.
void screen_free(Screen* sp) {
  for (Window* wp = sp->first_window; wp;) {
    Window* next = wp->next;
    window_leave_buffer(wp);
    window_release(wp);
    wp = next;
  }
  release_name(sp->name);
  model_delete(sp);
}

// Recursion reaches the end of the list before selecting anything, so A, B, C are drawn as C, B, A
// and the list regains its order.
void redraw_screens(Screen* sp) {
  if ((ed->gflags & 2) || !sp) return;
  if (sp == ed->screen_list) {
    ed->term.clear_desk();
    // screen_select returns early for a lone screen without marking its windows, so the flag is
    // raised here.
    if (!sp->next) ed->screen_garbage = true;
  }
  redraw_screens(sp->next);
  screen_select(sp, false);
  update(true);
}
