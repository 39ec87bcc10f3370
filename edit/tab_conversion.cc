#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"
#include "edit/region.h"

namespace {

Window* window() { return ed->current_window; }
Line* dot_line() { return ed->current_window->dot_line; }

// Replaces the tab at the dot by spaces up to the tab stop after `column`;
// the dot stays before them. The spaces go in before the tab comes out, so
// a line too long to take them keeps its tab.
int expand_tab_at_dot(int column) {
  int width = ed->hardtab - column % ed->hardtab;
  int status = line_insert(width, ' ');
  if (status != TRUE) return status;
  status = line_delete(1, false);
  window()->dot_offset = int16_t(window()->dot_offset - width);
  return status;
}

int detab_current_line() {
  window()->dot_offset = 0;
  while (window()->dot_offset < dot_line()->used) {
    if (dot_line()->text()[window()->dot_offset] == '\t') {
      int status = expand_tab_at_dot(window()->dot_offset);
      if (status != TRUE) return status;
    }
    ++window()->dot_offset;
  }
  return TRUE;
}

// Blanks are turned into tabs run by run: a run of blanks that reaches the
// tab stop after its start and covers two columns or more becomes one tab.
int entab_current_line() {
  Window* wp = window();
  wp->dot_offset = 0;
  int column = 0;
  int run_column = -1;  // none open
  int run_offset = 0;
  while (wp->dot_offset < dot_line()->used) {
    int hardtab = ed->hardtab;
    if (run_column >= 0 && run_column + hardtab - run_column % hardtab <= column) {
      int length = column - run_column;
      if (length >= 2) {
        wp->dot_offset = int16_t(run_offset);
        int status = line_delete(length, false);
        if (status == TRUE) status = line_insert(1, '\t');
        if (status != TRUE) return status;
      }
      run_column = -1;
    }
    uint8_t c = dot_line()->text()[wp->dot_offset];
    if (c == '\t') {
      int status = expand_tab_at_dot(column);
      if (status != TRUE) return status;
      c = ' ';
    }
    if (c != ' ') {
      run_column = -1;
    } else if (run_column < 0) {
      run_column = column;
      run_offset = wp->dot_offset;
    }
    ++column;
    ++wp->dot_offset;
  }
  wp->dot_offset = 0;
  return TRUE;
}

// Removes the blanks at the end of the line, none before the dot. The
// deletion keeps every other position on the line within it.
int trim_current_line() {
  Window* wp = window();
  Line* lp = dot_line();
  int keep = wp->dot_offset;
  int end = lp->used;
  while (end > keep && (lp->text()[end - 1] == ' ' || lp->text()[end - 1] == '\t')) --end;
  if (end == lp->used) return TRUE;
  wp->dot_offset = int16_t(end);
  int status = line_delete(lp->used - end, false);
  wp->dot_offset = int16_t(keep);
  return status;
}

// The frame of the three conversions: the region's lines without an
// argument, else n lines from the dot's, upward for a negative n.
int for_counted_lines(int f, int16_t n, int (*convert)()) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  int32_t count = f ? n : region_lines();
  int16_t step = count < 0 ? -1 : 1;
  for (int32_t i = count < 0 ? -count : count; i > 0; --i) {
    int status = convert();
    if (status != TRUE) return status;
    next_line(TRUE, step);
  }
  ed->this_command_flags &= uint16_t(~CF_VMOVE);
  line_changed(WF_EDIT);
  return TRUE;
}

}  // namespace

int detab_line(int f, int16_t n) {
  int status = for_counted_lines(f, n, detab_current_line);
  if (status == TRUE) window()->dot_offset = 0;
  return status;
}

int entab_line(int f, int16_t n) {
  int status = for_counted_lines(f, n, entab_current_line);
  if (status == TRUE) window()->dot_offset = 0;
  return status;
}

int trim_line(int f, int16_t n) { return for_counted_lines(f, n, trim_current_line); }
