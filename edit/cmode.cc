/*
 * Typing in C mode adjusts the blanks at the start of a line before or after the typed character
 * goes in. Positions are compared as display columns, so tabs and spaces can be mixed freely.
 * Edits are made at the dot one after another, and a failed one ends the command with the earlier
 * ones kept.
 */
#include "edit/cmode.h"

#include "core/editor.h"
#include "core/line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"
#include "edit/text_cursor.h"

namespace {

bool is_blank(int c) { return c == ' ' || c == '\t'; }

// Nothing but blanks stands before the dot on its line.
bool only_blanks_before_dot() {
  Window* wp = ed->current_window;
  for (int i = 0; i < wp->dot_offset; ++i)
    if (!is_blank(wp->dot_line->text()[i])) return false;
  return true;
}

// The "{" that a "}" typed at the dot would close.
bool find_open_brace(TextCursor* match) {
  // The search starts at depth 1 for the "}" that is not in the text yet. Going back over "{ { }",
  // the "}" raises the depth to 2, the inner "{" lowers it to 1 and the outer one to 0.
  TextCursor cursor = TextCursor::at_dot();
  if (!cursor.back()) return false;
  int depth = 1;
  for (;;) {
    int c = cursor.char_here();
    if (c == '}') ++depth;
    if (c == '{' && --depth == 0) break;
    if (!cursor.back()) return false;
  }
  *match = cursor;
  return true;
}

int indentation_of(const Line* lp) {
  int column = 0;
  for (int i = 0; i < lp->used && is_blank(lp->text()[i]); ++i)
    column = column_after(column, lp->text()[i]);
  return column;
}

// Deletes blanks before the dot or inserts tabs and spaces until the dot
// stands at the column.
int indent_dot_to(int target) {
  // The column is measured again after each edit because deleting a tab can jump past the target.
  // With stops every 8 and a target of 4, deleting a tab at column 8 leads to column 0, and four
  // spaces follow.
  for (int column = current_column(false); column != target; column = current_column(false)) {
    int status;
    if (column > target)
      status = line_delete(-1, false);
    else
      status = line_insert(1, target - column >= ed->hardtab ? '\t' : ' ');
    if (status != TRUE) return status;
  }
  return TRUE;
}

}  // namespace

int c_mode_close_brace(int16_t n) {
  TextCursor match;
  if (only_blanks_before_dot() && find_open_brace(&match)) {
    int status = indent_dot_to(indentation_of(match.line));
    if (status != TRUE) return status;
  }
  return line_insert(n, '}');
}

int c_mode_pound() {
  Window* wp = ed->current_window;
  // At offset 0 the blank test is true as well, but there is nothing to delete.
  if (wp->dot_offset > 0 && only_blanks_before_dot()) {
    int status = line_delete(-wp->dot_offset, false);
    if (status != TRUE) return status;
  }
  return line_insert(1, '#');
}

int c_mode_newline() {
  Window* wp = ed->current_window;
  // Blanks before the dot go first, so that a "{" followed by spaces still counts as the end of
  // the line.
  while (wp->dot_offset > 0 && is_blank(wp->dot_line->text()[wp->dot_offset - 1]))
    if (line_delete(-1, false) != TRUE) return FALSE;
  bool after_brace = wp->dot_offset > 0 && wp->dot_line->text()[wp->dot_offset - 1] == '{';
  if (line_newline() != TRUE) return FALSE;
  // Text carried over from behind the dot keeps its own indentation.
  if (wp->dot_line->used != 0) return TRUE;

  Line* header = ed->current_buffer->header;
  Line* above = wp->dot_line->prev;
  while (above != header && above->used == 0) above = above->prev;
  if (above != header) {
    char indent[128];
    int length = 0;
    // At most 127 blanks are copied, which leaves room for the closing null.
    while (length < above->used && length < 127 && is_blank(above->text()[length])) {
      indent[length] = char(above->text()[length]);
      ++length;
    }
    indent[length] = '\0';
    if (line_insert_string(indent) != TRUE) return FALSE;
  }
  if (after_brace) handle_tab(FALSE, 1);
  return TRUE;
}
