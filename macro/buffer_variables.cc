#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/kill_content.h"
#include "core/line.h"
#include "core/position_fixup.h"
#include "edit/motion_commands.h"
#include "edit/region.h"
#include "macro/values.h"
#include "macro/variable_accessors.h"

namespace {

void number_into(int value, char* out) { int_to_string(int16_t(value), out); }

void redraw_mode_lines_of(Buffer* bp) {
  for_each_window([bp](Window* wp) {
    if (wp->buffer == bp) wp->flags |= WF_MODE;
  });
}

}  // namespace

void read_cbflags(char* out) { number_into(ed->current_buffer->flags, out); }

int write_cbflags(const char* value) {
  constexpr uint8_t settable = BF_INVISIBLE | BF_CHANGED;
  Buffer* bp = ed->current_buffer;
  bp->flags = uint8_t((bp->flags & ~settable) | (string_to_int(value) & settable));
  redraw_mode_lines_of(bp);
  return TRUE;
}

void read_cbufname(char* out) { copy_bounded(out, ed->current_buffer->name, MACRO_VALUE_SIZE - 1); }

// Buffer names stay unique: lookups by name find the first buffer only, so
// a second buffer of the same name could never be reached again.
int write_cbufname(const char* value) {
  char name[MAX_BUFFER_NAME];
  copy_bounded(name, value, MAX_BUFFER_NAME - 1);
  Buffer* bp = ed->current_buffer;
  Buffer* same = buffer_find(name, false, 0);
  if (same && same != bp) return FALSE;
  std::strcpy(bp->name, name);
  redraw_mode_lines_of(bp);
  return TRUE;
}

void read_cfname(char* out) { copy_bounded(out, ed->current_buffer->file_name, MACRO_VALUE_SIZE - 1); }

// In restricted mode the file name is as fixed as change-file-name leaves
// it: a new one would let save-file write anywhere.
int write_cfname(const char* value) {
  if (ed->restricted_mode) return refuse_restricted();
  Buffer* bp = ed->current_buffer;
  copy_bounded(bp->file_name, value, MAX_FILE_NAME - 1);
  bp->disk.known = false;  // another file: nothing is known of it
  redraw_mode_lines_of(bp);
  return TRUE;
}

void read_cmode(char* out) { number_into(ed->current_buffer->modes, out); }

int write_cmode(const char* value) {
  Buffer* bp = ed->current_buffer;
  buffer_set_modes(bp, uint16_t(string_to_int(value)));
  redraw_mode_lines_of(bp);
  return TRUE;
}

void read_curchar(char* out) {
  const Window* wp = ed->current_window;
  const Line* lp = wp->dot_line;
  number_into(wp->dot_offset < lp->used ? lp->text()[wp->dot_offset] : 13, out);
}

int write_curchar(const char* value) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  int c = string_to_int(value) & 0xFF;
  // At the end of the buffer there is nothing to delete; the new character
  // goes in all the same.
  line_delete(1, false);
  int status = c == 13 ? line_newline() : line_insert(1, c);
  if (status != TRUE) return status;
  return backward_character(FALSE, 1);
}

void read_curcol(char* out) { number_into(current_column(false), out); }
int write_curcol(const char* value) { return move_to_column(string_to_int(value)); }

void read_curline(char* out) {
  number_into(line_number(ed->current_buffer, ed->current_window->dot_line), out);
}
int write_curline(const char* value) { return goto_line(TRUE, string_to_int(value)); }

void read_line(char* out) { copy_bounded(out, current_line_text(), MACRO_VALUE_SIZE - 1); }
int write_line(const char* value) { return set_current_line_text(value); }

void read_lwidth(char* out) { number_into(ed->current_window->dot_line->used, out); }

void read_kill(char* out) {
  int used = 0;
  kill_for_each([&](uint8_t c) {
    if (used == MACRO_VALUE_SIZE - 1) return false;
    out[used++] = char(c);
    return true;
  });
  out[used] = '\0';
}

void read_region(char* out) {
  char text[REGION_TEXT_SIZE];
  copy_bounded(out, region_text(text), MACRO_VALUE_SIZE - 1);
}

// Reading remembers the flags of the command before, so that setting the
// goal afterwards can hand them on and a vertical motion keeps its column.
void read_target(char* out) {
  ed->saved_command_flags = ed->last_command_flags;
  number_into(ed->goal_column, out);
}

int write_target(const char* value) {
  ed->goal_column = string_to_int(value);
  ed->this_command_flags = ed->saved_command_flags;
  return TRUE;
}
