/*
 * Carries out the mouse gestures that resize, move, create or remove a whole screen, by way of the
 * screen commands. Apart from creation, which ignores the pointer, and removal, the gestures need
 * $xpos/$ypos already relative to the current screen's corner.
 */
#include "mouse/mouse_screen.h"

#include <cstdio>

#include "command/loop_commands.h"
#include "core/editor.h"
#include "core/screen.h"
#include "core/window_commands.h"
#include "mouse/mouse_commands.h"
#include "mouse/mouse_position.h"

int resize_screen_to_mouse() {
  const Terminal& t = ed->term;
  // Worked out first, because t refers to the live terminal state that the next two calls change.
  bool shrinks = ed->xpos < t.cols || ed->ypos < t.last_row;
  // Positions count from zero: a pointer in column 59 asks for 60 columns.
  change_screen_width(TRUE, int16_t(ed->xpos + 1));
  change_screen_size(TRUE, int16_t(ed->ypos + 1));
  // What the smaller screen no longer covers shows the screens behind it.
  if (shrinks) redraw_screens(ed->screen_list);
  return TRUE;
}

int move_screen_to_mouse() {
  change_screen_row(TRUE, int16_t(ed->term.row_origin + ed->ypos));
  change_screen_column(TRUE, int16_t(ed->term.col_origin + ed->xpos));
  redraw_screens(ed->screen_list);
  return TRUE;
}

int new_screen_from_mouse() {
  char name[32];
  do {
    // The number advances on every try, so a name already taken is passed over.
    std::snprintf(name, sizeof name, "SCREEN%d", ed->new_screen_number++);
  } while (screen_lookup(name));
  // The new screen's window starts where the buffer's saved dot is.
  Buffer* bp = ed->current_buffer;
  bp->dot_line = ed->current_window->dot_line;
  bp->dot_offset = ed->current_window->dot_offset;
  return screen_select(screen_create(name, bp), true);
}

int remove_screen_by_mouse() {
  Screen* leaving = ed->screen_list;
  if (!leaving->next) return exit_quenwick(FALSE, 1);
  // Another screen must be current before this one is unlinked and freed. Selecting it can reorder
  // the list, so the link to the leaving screen is searched for afterwards.
  screen_select(leaving->next, false);
  Screen** link = &ed->screen_list;
  while (*link != leaving) link = &(*link)->next;
  *link = leaving->next;
  screen_free(leaving);
  redraw_screens(ed->screen_list);
  return TRUE;
}

int mouse_resize_screen(int, int16_t) {
  select_screen_under_mouse();
  adjust_mouse_position();
  return resize_screen_to_mouse();
}
