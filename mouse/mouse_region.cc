// The right button works the region: a press sets the mark, a release
// elsewhere copies from there, a release in place yanks, and a second press
// in place kills the region.
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line_commands.h"
#include "core/window_commands.h"
#include "display/update.h"
#include "edit/motion_commands.h"
#include "edit/region_commands.h"
#include "mouse/mouse_commands.h"
#include "mouse/mouse_position.h"
#include "mouse/mouse_screen.h"

namespace {

bool pressed_at_corner() { return ed->last_mouse_row == 0 && ed->last_mouse_col == 0; }

// What the release does in the window of its press, by the count of events
// at one place: 1 pressed here and released elsewhere, 2 a click in place.
int finish_region(Window* pressed, Window* released) {
  if (released != pressed) {
    update_mode_lines();
    return TRUE;
  }
  if (ed->mouse_clicks == 1) return copy_region(FALSE, 1);
  if (ed->mouse_clicks == 2) return yank(FALSE, 1);
  ed->mouse_clicks = 0;
  return TRUE;
}

}  // namespace

int mouse_region_down(int, int16_t) {
  select_screen_under_mouse();
  adjust_mouse_position();
  count_mouse_click(MOUSE_PAIR_REGION);
  const Window* previous = window_at_row(ed->last_mouse_row);
  remember_mouse_position();
  ed->last_mouse_command = MOUSE_PAIR_REGION;
  if (ed->xpos == 0 && ed->ypos == 0) return new_screen_from_mouse();

  Window* wp = window_at_row(ed->ypos);
  if (!wp) return FALSE;
  Line* lp = line_under_mouse(wp);
  select_window_under_mouse(wp, previous);
  // Pressed again where a click yanked: the dot stays after the yanked
  // text, so the kill below takes it out again.
  if (lp && ed->mouse_clicks < 3) put_dot_under_mouse(wp, lp);
  if (ed->mouse_clicks == 1) return set_mark(FALSE, 1);
  // A kill right after a kill would add to the kill buffer; the kill of a
  // second press stands alone.
  ed->last_command_flags &= uint16_t(~CF_KILL);
  return kill_region(FALSE, 1);
}

int mouse_region_up(int, int16_t) {
  adjust_mouse_position();
  count_mouse_click(MOUSE_PAIR_REGION);
  Window* pressed = window_at_row(ed->last_mouse_row);
  if (pressed_at_corner()) return move_screen_to_mouse();  // the press made a screen
  bool on_mode_line = is_mode_line_row(pressed, ed->last_mouse_row);
  bool on_message_line = ed->last_mouse_row == ed->term.last_row;
  remember_mouse_position();
  ed->last_mouse_command = MOUSE_PAIR_REGION;

  if (on_mode_line) return delete_window(TRUE, 1);
  if (on_message_line) {
    if (ed->ypos == ed->term.last_row) return remove_screen_by_mouse();
    return TRUE;
  }
  Window* released = window_at_row(ed->ypos);
  if (!released) return FALSE;
  Line* lp = line_under_mouse(released);
  ed->current_window = released;
  ed->current_buffer = released->buffer;
  if (ed->mouse_clicks < 3 && lp) put_dot_under_mouse(released, lp);
  return finish_region(pressed, released);
}
