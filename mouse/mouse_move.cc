#include <algorithm>

#include "core/editor.h"
#include "core/window_commands.h"
#include "mouse/mouse_commands.h"
#include "mouse/mouse_position.h"
#include "mouse/mouse_screen.h"

namespace {

// A horizontal drag scrolls sideways only when it is the whole movement,
// unless $diagflag lets a diagonal drag do both.
bool drags_sideways(int dx, int dy) { return dx != 0 && (ed->diagflag || dy == 0); }

void scroll_sideways(Window* wp, int dx) {
  wp->first_column = int16_t(std::max(0, wp->first_column + dx));
}

// A mode line dragged: sideways scrolls its window; up or down moves it,
// which shrinks its window or grows it into the one below.
int drag_mode_line(Window* pressed, Window* released, int dx, int dy) {
  if (drags_sideways(dx, dy)) {
    scroll_sideways(pressed, dx);
    pressed->flags |= WF_HARD | WF_MODE;
    if (dy == 0) return TRUE;
  }
  if (!pressed->next) return FALSE;  // the bottom mode line stays above the message line
  if (dy > 0 && released == pressed) {
    make_window_current(pressed);
    return shrink_window(TRUE, int16_t(dy));
  }
  if (dy < 0 && released == pressed->next) {
    make_window_current(pressed);
    return grow_window(TRUE, int16_t(-dy));
  }
  return FALSE;
}

// Text dragged within its window follows the pointer.
int drag_text(Window* wp, int dx, int dy) {
  if (drags_sideways(dx, dy)) {
    scroll_sideways(wp, dx);
    wp->flags |= WF_MODE;
  }
  return move_window_down(TRUE, int16_t(dy));
}

}  // namespace

int mouse_move_down(int, int16_t) {
  select_screen_under_mouse();
  adjust_mouse_position();
  count_mouse_click(MOUSE_PAIR_MOVE);
  const Window* previous = window_at_row(ed->last_mouse_row);
  remember_mouse_position();
  ed->last_mouse_command = MOUSE_PAIR_MOVE;

  Window* wp = window_at_row(ed->ypos);
  if (!wp) return FALSE;
  Line* lp = line_under_mouse(wp);
  select_window_under_mouse(wp, previous);
  if (lp) put_dot_under_mouse(wp, lp);
  return TRUE;
}

int mouse_move_up(int, int16_t) {
  adjust_mouse_position();
  if (mouse_at_last_position()) return FALSE;  // a click: the press did it all
  const Terminal& t = ed->term;
  if (ed->last_mouse_row == t.last_row && ed->last_mouse_col == t.cols - 1)
    return resize_screen_to_mouse();
  if (ed->last_mouse_row == 0 && ed->last_mouse_col == 0) return move_screen_to_mouse();

  Window* pressed = window_at_row(ed->last_mouse_row);
  if (!pressed) return FALSE;
  bool on_mode_line = is_mode_line_row(pressed, ed->last_mouse_row);
  Window* released = window_at_row(ed->ypos);
  if (!released) return FALSE;
  int dy = ed->last_mouse_row - ed->ypos;  // positive when dragged up
  int dx = ed->last_mouse_col - ed->xpos;  // positive when dragged left
  remember_mouse_position();

  if (on_mode_line) return drag_mode_line(pressed, released, dx, dy);
  if (released != pressed || is_mode_line_row(released, ed->ypos)) return FALSE;
  return drag_text(released, dx, dy);
}
