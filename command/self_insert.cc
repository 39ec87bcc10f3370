#include "command/self_insert.h"

#include "command/command_loop.h"
#include "command/command_state.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/columns.h"

namespace {

bool at_line_end() { return ed->current_window->dot_offset == ed->current_window->dot_line->used; }

int char_at_dot() { return ed->current_window->dot_line->text()[ed->current_window->dot_offset]; }

// A tab is only overwritten by the character that fills its last column.
void overwrite_at_dot(uint16_t modes) {
  if (at_line_end()) return;
  bool tab_stays = char_at_dot() == '\t' &&
                   current_column(false) % ed->hardtab != ed->hardtab - 1;
  if ((modes & MD_REP) || !tab_stays) line_delete(1, false);
}


}  // namespace

int self_insert(KeyCode c, int16_t n) {
  Buffer* bp = ed->current_buffer;
  if (c == ' ' && (bp->modes & MD_WRAP) && ed->fillcol > 0 && n >= 0 &&
      current_column(false) > ed->fillcol && !(bp->modes & MD_VIEW))
    run_binding(ed->wraphook, FALSE, 1);
  if (c < 32 || c > 255) {
    ed->term.beep();
    ml_write("[Key not bound]");
    ed->last_command_flags = 0;
    return FALSE;
  }
  if (n <= 0) {
    ed->last_command_flags = 0;
    return n == 0 ? TRUE : FALSE;
  }
  ed->this_command_flags = 0;
  uint16_t modes = bp->modes;
  if (modes & (MD_OVER | MD_REP)) overwrite_at_dot(modes);
  int status = line_insert(n, c);
  ed->last_command_flags = ed->this_command_flags;
  return status;
}
