#include "display/update.h"

#include "core/editor.h"
#include "display/message_line.h"
#include "display/row_writer.h"
#include "display/terminal.h"
#include "display/virtual_screen.h"
#include "display/window_rows.h"

namespace {

constexpr int GFLAG_NO_CLEARING_REDRAW = 2;

void update_window(Window* wp) {
  reframe(wp);
  // WF_MODE is masked out because the mode line is drawn separately below. WF_EDIT alone redraws
  // just the dot line, WF_EDIT with WF_HARD redraws every text row, and WF_MOVE alone renders
  // nothing.
  if ((wp->flags & ~WF_MODE) == WF_EDIT)
    update_one(wp);
  else if (wp->flags & ~WF_MOVE)
    update_all(wp);
  if (wp->flags & WF_MODE) mode_line(wp);
  wp->flags = 0;
  wp->force_row = 0;
}

// The whole display is about to be blanked: every row is to be written, and
// is shown in the global colours until then.
void update_garbage() {
  for (int r = 0; r < ed->term.last_row; ++r) {
    VideoRow& v = virtual_row(r);
    // VF_REVREQ stays set, so mode lines return in reverse video when their rows are written
    // again.
    v.flags = uint16_t((v.flags | VF_CHANGED) & ~VF_REVERSED);
    v.fore = ed->global_fore;
    v.back = ed->global_back;
    row_writer_forget(r);
  }
  move_cursor(0, 0);
  ed->term.erase_eop();
  ed->screen_garbage = false;
  ed->message_present = false;
  ml_erase();
}

// Keys waiting and keyboard macros hold the drawing back, not the framing:
// the next command may count rows from a window's top line (a page, a
// scroll by lines, a split) and must find the dot in view, as it would
// have had each key been drawn before the next.
void frame_windows() {
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (!wp->flags) continue;
    reframe(wp);
    wp->force_row = 0;
  }
}

}  // namespace

int update(bool force) {
  if (!ed->virtual_rows || !ed->current_window) return TRUE;  // nothing to show yet
  if (!force && (type_ahead() || ed->kbd_macro_mode == KBD_PLAY)) {
    frame_windows();
    return TRUE;
  }
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (wp->flags) update_window(wp);
    if (wp->next == ed->window_list) {
      wp->next = nullptr;
      ml_write("VOK!!! a bogus circular window list!!!");
      ed->term.get_char();
      break;
    }
  }
  update_position();
  update_de_extend();
  if (ed->screen_garbage) {
    if (ed->gflags & GFLAG_NO_CLEARING_REDRAW)
      ed->screen_garbage = false;
    else
      update_garbage();
  }
  update_rows(force);
  move_cursor(ed->cursor_row, ed->cursor_col - ed->left_bound);
  ed->term.flush();
  return TRUE;
}

void update_rows(bool force) {
  for (int r = 0; r < ed->term.last_row; ++r) {
    if (!(virtual_row(r).flags & VF_CHANGED)) continue;
    // Asked before each changed row, so a key can interrupt between rows but not within one.
    if (!force && type_ahead()) return;
    row_writer_write(r);
  }
}

void update_mode_lines() {
  for (Window* wp = ed->window_list; wp; wp = wp->next) wp->flags |= WF_MODE;
}

void mark_all_windows() {
  for (Window* wp = ed->window_list; wp; wp = wp->next) wp->flags |= WF_MODE | WF_HARD;
}

bool adopt_screen_geometry() {
  const Screen* sp = ed->screen_list;
  Terminal& t = ed->term;
  if (sp->row_origin == t.row_origin && sp->col_origin == t.col_origin &&
      sp->last_row == t.last_row && sp->cols == t.cols)
    return false;
  t.row_origin = sp->row_origin;
  t.col_origin = sp->col_origin;
  t.last_row = sp->last_row;
  t.cols = sp->cols;
  ed->screen_garbage = true;
  return true;
}

int update_screen(int, int16_t) { return update(true); }
