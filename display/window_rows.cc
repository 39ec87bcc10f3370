/*
 * Buffer lines are rendered into the virtual rows of a window, from its top line downwards. The
 * header line closes the ring of lines and marks the end of the text, so rows from there on are
 * blank. Rows are only marked changed here; writing them is a later step of update.
 */
#include "display/window_rows.h"

#include "core/editor.h"
#include "core/line.h"
#include "display/virtual_screen.h"

int window_text_rows(const Window* wp) { return wp->rows + (ed->modeflag ? 0 : 1); }

int dot_screen_row(const Window* wp) {
  const Line* lp = wp->top_line;
  int rows = window_text_rows(wp);
  for (int i = 0; i < rows; ++i) {
    // The dot is tested before the header, so a dot at the end of the buffer still finds its row.
    if (lp == wp->dot_line) return wp->top_row + i;
    if (lp == wp->buffer->header) break;
    lp = lp->next;
  }
  return -1;
}

void render_line(int row, const Line* lp, const Window* wp) {
  ed->tab_offset = wp->first_column;
  vt_move(row, -wp->first_column);
  if (lp)
    for (int i = 0; i < lp->used; ++i) vt_putc(lp->text()[i]);
  if (ed->vt_col < 0) ed->vt_col = 0;
  vt_erase_eol();
  ed->tab_offset = 0;
}

namespace {

void render_window_row(int row, const Line* lp, const Window* wp) {
  VideoRow& v = virtual_row(row);
  v.flags = uint16_t((v.flags | VF_CHANGED) & ~VF_REVREQ);
  v.req_fore = wp->fore_color;
  v.req_back = wp->back_color;
  render_line(row, lp, wp);
}

}  // namespace

void update_one(Window* wp) {
  int row = dot_screen_row(wp);
  if (row < 0) {
    update_all(wp);
    return;
  }
  render_window_row(row, wp->dot_line, wp);
}

void update_all(Window* wp) {
  const Line* header = wp->buffer->header;
  const Line* lp = wp->top_line;
  int rows = window_text_rows(wp);
  for (int i = 0; i < rows; ++i) {
    render_window_row(wp->top_row + i, lp == header ? nullptr : lp, wp);
    // At the header lp stays put; following the ring further would show the first line again.
    if (lp != header) lp = lp->next;
  }
}
