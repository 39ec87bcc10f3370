/*
 * Puts typed and pasted characters in at the current window's dot. self_insert applies the
 * buffer's modes around the insertion: wrap hook, overwriting, C mode, fence flash, auto-save
 * count. insert_text_char goes around all of these but still refuses in view mode.
 */
#include "command/self_insert.h"

#include "command/command_loop.h"
#include "command/command_state.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "display/update.h"
#include "edit/cmode.h"
#include "edit/columns.h"
#include "edit/fences.h"
#include "edit/word_chars.h"
#include "file/file_commands.h"

namespace {

bool at_line_end() { return ed->current_window->dot_offset == ed->current_window->dot_line->used; }

int char_at_dot() { return ed->current_window->dot_line->text()[ed->current_window->dot_offset]; }

// A tab is only overwritten by the character that fills its last column.
void overwrite_at_dot(uint16_t modes) {
  if (at_line_end()) return;
  // With hardtab 8, a tab at column 3 stays and the character goes in before it; at column 7 (7 %
  // 8 == 8 - 1) it is deleted. REP mode deletes it either way.
  bool tab_stays = char_at_dot() == '\t' &&
                   current_column(false) % ed->hardtab != ed->hardtab - 1;
  if ((modes & MD_REP) || !tab_stays) line_delete(1, false);
}

int insert_typed(int c, int16_t n, uint16_t modes) {
  if (modes & MD_CMODE) {
    if (c == '}') return c_mode_close_brace(n);
    if (c == '#') return c_mode_pound();
  }
  return line_insert(n, c);
}

// Only self-inserted characters count towards an auto-save.
void count_auto_save() {
  // With acount at 1 this call saves, then starts a new count from asave.
  if (--ed->acount > 0) return;
  update(false);
  save_file(FALSE, 0);
  ed->acount = ed->asave;
}

}  // namespace

int insert_text_char(int c, int16_t n) {
  ed->last_command_flags = 0;
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (n < 0) return FALSE;
  UndoTyping pasting(StepOrigin::PASTED, false, n);
  if (c != '\r') return n == 0 ? TRUE : line_insert(n, c);
  for (; n > 0; --n)
    if (line_newline() != TRUE) return FALSE;
  return TRUE;
}

int self_insert(KeyCode c, int16_t n) {
  Buffer* bp = ed->current_buffer;
  // Runs before the space goes in, and for n of 0 too. With fillcol 72, column 73 wraps but column
  // 72 does not.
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
  if (modes & MD_VIEW) return refuse_in_view_mode();
  int status;
  {
    // The block ends this scope after the deletion and insertion, before the fence flash and
    // auto-save.
    UndoTyping typing(StepOrigin::TYPED, is_word_char(c), n);
    if (modes & (MD_OVER | MD_REP)) overwrite_at_dot(modes);
    status = insert_typed(c, n, modes);
  }
  if ((modes & MD_CMODE) && (c == '}' || c == ')' || c == ']')) flash_matching_fence(c);
  if (modes & MD_ASAVE) count_auto_save();
  ed->last_command_flags = ed->this_command_flags;
  return status;
}
