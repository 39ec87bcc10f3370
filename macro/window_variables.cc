/*
 * Connects window, screen and terminal variables to the commands that change them. Readers turn a
 * number from the editor state into text, while most setters parse the text and run the matching
 * command, so the variable and the command act alike. The first column and the jump width are
 * stored directly after a range check.
 */
#include "core/editor.h"
#include "core/screen.h"
#include "core/string_copy.h"
#include "core/window_commands.h"
#include "edit/motion_commands.h"
#include "macro/values.h"
#include "macro/variable_accessors.h"

namespace {

void number_into(int value, char* out) { int_to_string(int16_t(value), out); }

}  // namespace

void read_curwidth(char* out) { number_into(ed->term.cols, out); }
// TRUE goes in the command's f parameter, which says that the number beside it was given.
int write_curwidth(const char* value) { return change_screen_width(TRUE, string_to_int(value)); }

void read_curwind(char* out) { number_into(window_number(), out); }
int write_curwind(const char* value) { return next_window(TRUE, string_to_int(value)); }

void read_cwline(char* out) { number_into(window_dot_row(), out); }
int write_cwline(const char* value) {
  // next_line takes a distance, so the wanted row is turned into one: with the dot on row 2, a
  // value of 5 passes 3 and a value of 1 passes -1.
  return next_line(TRUE, int16_t(string_to_int(value) - window_dot_row()));
}

void read_fcol(char* out) { number_into(ed->current_window->first_column, out); }

int write_fcol(const char* value) {
  int16_t column = string_to_int(value);
  Window* wp = ed->current_window;
  wp->first_column = column < 0 ? int16_t(0) : column;
  // Storing the column draws nothing; the flags mark the window for the display.
  wp->flags |= WF_HARD | WF_MODE;
  return TRUE;
}

int write_hjump(const char* value) {
  int jump = string_to_int(value);
  int most = ed->term.cols - 1;
  if (jump > most) jump = most;
  // The lower limit comes last and so wins. On 80 columns 200 becomes 79 and 0 becomes 1; on a
  // single column the upper limit is 0, yet the result is still 1.
  if (jump < 1) jump = 1;
  ed->hjump = int16_t(jump);
  return TRUE;
}

void read_numwind(char* out) { number_into(window_total(), out); }

void read_orgcol(char* out) { number_into(ed->term.col_origin, out); }
int write_orgcol(const char* value) { return change_screen_column(TRUE, string_to_int(value)); }

void read_orgrow(char* out) { number_into(ed->term.row_origin, out); }
int write_orgrow(const char* value) { return change_screen_row(TRUE, string_to_int(value)); }

// last_row counts from zero, so a last row of 24 reads as 25 lines.
void read_pagelen(char* out) { number_into(ed->term.last_row + 1, out); }
int write_pagelen(const char* value) { return change_screen_size(TRUE, string_to_int(value)); }

// The head of screen_list is the current screen.
void read_scrname(char* out) { copy_bounded(out, ed->screen_list->name, MACRO_VALUE_SIZE - 1); }

int write_scrname(const char* value) {
  Screen* sp = screen_lookup(value);
  if (!sp) {
    // The new screen's window starts where the current window is.
    Buffer* bp = ed->current_buffer;
    bp->dot_line = ed->current_window->dot_line;
    bp->dot_offset = ed->current_window->dot_offset;
    sp = screen_create(value, bp);
  }
  return screen_select(sp, false);
}

void read_wline(char* out) { number_into(ed->current_window->rows, out); }
int write_wline(const char* value) { return resize_window(TRUE, string_to_int(value)); }
