#include <cstdint>

#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "display/virtual_screen.h"
#include "display/window_rows.h"

namespace {

// The screen width of the dot line's bytes before the dot, as vt_putc
// renders them.
int dot_column(const Window* wp) {
  int tab = ed->hardtab > 0 ? ed->hardtab : 1;
  const Line* lp = wp->dot_line;
  int col = 0;
  for (int i = 0; i < wp->dot_offset && i < lp->used; ++i) {
    int c = lp->text()[i];
    if (c == '\t') {
      col += tab - col % tab;
      continue;
    }
    if (ed->disphigh && c > 127) {
      col += 2;
      c -= 128;
    }
    if (c < 32 || c == 127) ++col;
    ++col;
  }
  return col;
}

// Only the cursor row is shown shifted, in jumps of ext_scroll, keeping
// ext_margin columns left of the cursor; "$" in column 0 marks it.
void update_extended(const Window* wp) {
  int jump = ed->term.ext_scroll > 0 ? ed->term.ext_scroll : 1;
  int left = ed->cursor_col - (ed->cursor_col - ed->term.cols) % jump - ed->term.ext_margin + 1;
  // Screens narrower than 30 columns keep a margin of one or two columns,
  // which would put the cursor on the "$" or left of the row.
  ed->left_bound = left < ed->cursor_col ? left : ed->cursor_col - 1;
  ed->tab_offset = ed->left_bound + wp->first_column;
  vt_move(ed->cursor_row, -ed->tab_offset);
  const Line* lp = wp->dot_line;
  for (int i = 0; i < lp->used; ++i) vt_putc(lp->text()[i]);
  vt_erase_eol();
  ed->tab_offset = 0;
  virtual_row(ed->cursor_row).text[0] = '$';
}

void scroll_sideways(Window* wp, int columns) {
  wp->first_column = int16_t(wp->first_column + columns);
  ed->cursor_col -= columns;
  wp->flags |= WF_HARD | WF_MODE;
}

}  // namespace

void update_position() {
  Window* wp = ed->current_window;
  int row = dot_screen_row(wp);
  ed->cursor_row = row < 0 ? wp->top_row : row;
  ed->cursor_col = dot_column(wp) - wp->first_column;
  int jump = ed->hjump > 0 ? ed->hjump : 1;
  while (ed->cursor_col < 0)
    scroll_sideways(wp, wp->first_column >= jump ? -jump : -wp->first_column);
  int last = ed->term.cols - 1;
  // first_column is 16 bits but a line of tabs is far wider: past its range
  // the cursor row is shown extended instead.
  if (ed->hscroll)
    while (ed->cursor_col >= last && wp->first_column <= INT16_MAX - jump) scroll_sideways(wp, jump);
  if (wp->flags & WF_HARD) update_all(wp);
  if (wp->flags & WF_MODE) mode_line(wp);
  wp->flags = 0;
  if (ed->cursor_col >= last) {
    virtual_row(ed->cursor_row).flags |= VF_EXTENDED | VF_CHANGED;
    update_extended(wp);
  } else {
    ed->left_bound = 0;
  }
}

void update_de_extend() {
  int last = ed->term.cols - 1;
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    const Line* header = wp->buffer->header;
    const Line* lp = wp->top_line;
    int rows = window_text_rows(wp);
    for (int i = 0; i < rows; ++i) {
      int row = wp->top_row + i;
      VideoRow& v = virtual_row(row);
      bool keep = wp == ed->current_window && row == ed->cursor_row && ed->cursor_col >= last;
      if ((v.flags & VF_EXTENDED) && !keep) {
        render_line(row, lp == header ? nullptr : lp, wp);
        v.flags = uint16_t((v.flags & ~VF_EXTENDED) | VF_CHANGED);
      }
      if (lp != header) lp = lp->next;
    }
  }
}
