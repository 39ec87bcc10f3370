#include "core/editor.h"
#include "core/window_commands.h"
#include "mouse/mouse_commands.h"
#include "mouse/mouse_keys.h"
#include "mouse/mouse_position.h"

namespace {

// The wheel scrolls the window under the pointer, which need not be the
// current one: the scroll runs as if it were, and the current window stays.
// The scroll keeps that window's dot in view.
int scroll_window_under_mouse(bool up) {
  adjust_mouse_position();
  Window* wp = ed->xpos >= 0 && ed->xpos < ed->term.cols ? window_at_row(ed->ypos) : nullptr;
  if (!wp) return FALSE;  // beside or below the current screen
  Window* current = ed->current_window;
  Buffer* current_buffer = ed->current_buffer;
  ed->current_window = wp;
  ed->current_buffer = wp->buffer;
  int status = up ? move_window_up(TRUE, MOUSE_WHEEL_LINES) : move_window_down(TRUE, MOUSE_WHEEL_LINES);
  ed->current_window = current;
  ed->current_buffer = current_buffer;
  return status;
}

}  // namespace

int mouse_unbound_key(KeyCode key) {
  if (key == (KF_MOUSE | MOUSE_WHEEL_UP)) return scroll_window_under_mouse(true);
  if (key == (KF_MOUSE | MOUSE_WHEEL_DOWN)) return scroll_window_under_mouse(false);
  return FALSE;
}

void mouse_attach() { ed->unbound_mouse_key = mouse_unbound_key; }
