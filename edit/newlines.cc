/*
 * Inserts line breaks, plain or indented, and deletes runs of blank lines. Text changes are
 * refused in view mode, but newline in OVER mode only moves the dot and so comes before that test.
 * The insertion loops stop at the first failure and keep the breaks already made.
 */
#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/cmode.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"

namespace {

bool in_view_mode() { return ed->current_buffer->modes & MD_VIEW; }

int indentation_column(const Line* lp) {
  int column = 0;
  for (int i = 0; i < lp->used && (lp->text()[i] == ' ' || lp->text()[i] == '\t'); ++i)
    column = column_after(column, lp->text()[i]);
  return column;
}

}  // namespace

int open_line(int, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  if (n == 0) return TRUE;
  for (int i = 0; i < n; ++i) {
    int status = line_newline();
    if (status != TRUE) return status;
  }
  // Each new break counts as one character, so n steps back put the dot before them all.
  return backward_character(TRUE, n);
}

int newline(int, int16_t n) {
  Window* wp = ed->current_window;
  Buffer* bp = ed->current_buffer;
  if (bp->modes & MD_OVER) {
    wp->dot_offset = 0;
    ed->this_command_flags = 0;
    return next_line(FALSE, 1);
  }
  if (in_view_mode()) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  if (n == 1 && (bp->modes & MD_CMODE) && wp->dot_line != bp->header) return c_mode_newline();
  // The wrap hook runs before the break goes in, while the dot is still on the overlong line.
  if ((bp->modes & MD_WRAP) && ed->fillcol > 0 && current_column(false) > ed->fillcol)
    run_binding(ed->wraphook, FALSE, 1);
  for (int i = 0; i < n; ++i) {
    int status = line_newline();
    if (status != TRUE) return status;
  }
  return TRUE;
}

int newline_and_indent(int, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  int hardtab = ed->hardtab;
  for (int i = 0; i < n; ++i) {
    // Measure before line_newline, which leaves the dot on the new line. Column 19 with a hardtab
    // of 8 becomes 2 tabs and 3 spaces.
    int indent = indentation_column(ed->current_window->dot_line);
    if (line_newline() != TRUE) return FALSE;
    if (line_insert(indent / hardtab, '\t') != TRUE) return FALSE;
    if (line_insert(indent % hardtab, ' ') != TRUE) return FALSE;
  }
  return TRUE;
}

int delete_blank_lines(int, int16_t) {
  if (in_view_mode()) return refuse_in_view_mode();
  Window* wp = ed->current_window;
  Line* header = ed->current_buffer->header;
  Line* above = wp->dot_line;
  while (above->used == 0 && above->prev != header) above = above->prev;
  int32_t blank = 0;
  for (Line* lp = above->next; lp != header && lp->used == 0; lp = lp->next) ++blank;
  if (blank == 0) return TRUE;
  wp->dot_line = above->next;
  wp->dot_offset = 0;
  wp->flags |= WF_MOVE;
  // A blank line is just its break, so the count of lines is also the count of bytes to delete.
  return line_delete(blank, false);
}
