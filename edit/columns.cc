/*
 * Byte offsets and display columns are converted by walking a line from its start and adding up
 * the width of each byte. No column is stored, so a new $hardtab takes effect on the next call.
 */
#include "edit/columns.h"

#include "core/editor.h"
#include "core/line.h"

int column_after(int col, uint8_t c) {
  if (c == '\t') {
    int tab = ed->hardtab > 0 ? ed->hardtab : 1;
    // With stops every 8, column 5 leads to 8 and column 8 to 16.
    return col + tab - col % tab;
  }
  if (c < 32 || c == 127) return col + 2;
  return col + 1;
}

int current_column(bool leading_only) {
  const Window* wp = ed->current_window;
  const uint8_t* text = wp->dot_line->text();
  int col = 0;
  for (int i = 0; i < wp->dot_offset; ++i) {
    if (leading_only && text[i] != ' ' && text[i] != '\t') break;
    col = column_after(col, text[i]);
  }
  return col;
}

int goal_offset(const Line* lp) {
  const uint8_t* text = lp->text();
  int col = 0;
  for (int i = 0; i < lp->used; ++i) {
    col = column_after(col, text[i]);
    // A goal of 10 inside a tab that spans columns 8 to 15 gives the tab's own offset, whereas
    // move_to_column(10) stops after the tab.
    if (col > ed->goal_column) return i;
  }
  return lp->used;
}

int move_to_column(int column) {
  Window* wp = ed->current_window;
  const Line* lp = wp->dot_line;
  int col = 0, i = 0;
  while (i < lp->used && col < column) col = column_after(col, lp->text()[i++]);
  wp->dot_offset = int16_t(i);
  return col >= column ? TRUE : FALSE;
}

int32_t line_number(const Buffer* bp, const Line* lp) {
  int32_t n = 1;
  for (const Line* at = bp->header->next; at != lp && at != bp->header; at = at->next) ++n;
  return n;
}
