/*
 * Builds larger edits from the line primitives and the motion commands. Each command checks the
 * status of its edit. Yanking replays the kill buffer byte by byte, while line killing sets a
 * mark, moves and kills the region between.
 */
#include "core/line_commands.h"

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/kill_content.h"
#include "core/line.h"
#include "edit/motion_commands.h"
#include "edit/region_commands.h"

int yank(int, int16_t n) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  if (!ed->kill_head) return TRUE;
  Window* wp = ed->current_window;
  // Inserting may replace the dot line or split it, so its predecessor is remembered: before->next
  // is then the line where the yanked text starts.
  Line* before = wp->dot_line->prev;
  int16_t offset = wp->dot_offset;
  int status = TRUE;
  for (int i = 0; i < n && status == TRUE; ++i)
    kill_for_each([&](uint8_t c) {
      // A failure ends both the walk through the kill buffer and the repeat loop.
      status = c == 13 ? line_newline() : line_insert(1, c);
      return status == TRUE;
    });
  if (status != TRUE) return status;
  if (ed->yankflag) {
    wp->dot_line = before->next;
    wp->dot_offset = offset;
  }
  return TRUE;
}

int insert_space(int f, int16_t n) {
  int status = line_insert(n, ' ');
  if (status != TRUE) return status;
  // Going back over the n spaces leaves the dot in front of them.
  return backward_character(f, n);
}

// A step between the sub-commands, as the command loop makes between
// commands, so that each sees the one before it.
static void end_command_step() {
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
}

int delete_line(int f, int16_t n) {
  uint16_t saved_flags = ed->last_command_flags;
  int column = current_column(false);
  beginning_of_line(f, n);
  end_command_step();
  set_mark(FALSE, 0);
  end_command_step();
  next_line(f, n);
  // The motions have overwritten the flags, so kill_region is given those of the command that ran
  // before delete_line.
  ed->last_command_flags = saved_flags;
  ed->this_command_flags = 0;
  int status = kill_region(FALSE, 1);
  // The column was taken before the moves; the dot goes back to it on the line that now stands
  // here.
  ed->goal_column = column;
  ed->current_window->dot_offset = int16_t(goal_offset(ed->current_window->dot_line));
  ed->last_command_flags = saved_flags;
  return status;
}
