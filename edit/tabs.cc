/*
 * Handles the hardware tab width and the tab command, which moves the dot in MD_OVER mode and
 * otherwise inserts a tab or spaces.
 */
#include "core/editor.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"

int set_hard_tab(int16_t width) {
  if (width < 1) return FALSE;
  ed->hardtab = width;
  return TRUE;
}

int handle_tab(int, int16_t n) {
  if (n < 0) return FALSE;
  if (n != 1) {
    ed->softtab = n;
    return TRUE;
  }
  int column = current_column(false);
  Window* wp = ed->current_window;
  if (wp->buffer->modes & MD_OVER) {
    int width = ed->hardtab;
    ed->goal_column = width > 0 ? column - column % width + width : (column | 7) + 1;
    wp->dot_offset = int16_t(goal_offset(wp->dot_line));
    return TRUE;
  }
  int soft = ed->softtab;
  if (soft == 0) return line_insert(1, '\t');
  // With softtab 4, column 6 gets 2 spaces, and column 8, already on a stop, gets 4.
  return line_insert(soft - column % soft, ' ');
}
