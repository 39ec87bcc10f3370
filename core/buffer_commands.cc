/*
 * Carries out the user's buffer commands, on the current buffer or on one named at a shared
 * prompt. A command whose prompt yields no buffer returns ABORT; otherwise the buffer goes to the
 * routine that shows or deletes it, and that routine's status becomes the command's own.
 */
#include "core/buffer_commands.h"

#include <cstring>

#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"

namespace {

// The buffer-name prompt, offering the next visible buffer (or "main"); a
// new name makes an empty buffer.
Buffer* ask_buffer(const char* prompt) {
  Buffer* next = buffer_default_next();
  return prompt_buffer_name(prompt, next ? next->name : "main", true);
}

}  // namespace

int select_buffer(int f, int16_t) {
  Buffer* bp = ask_buffer("Use buffer");
  if (!bp) return ABORT;
  // Set before the switch; buffer_default_next passes over such a buffer, so next_buffer will not
  // come back to it.
  if (f) bp->flags |= BF_INVISIBLE;
  return buffer_switch(bp);
}

int next_buffer(int f, int16_t n) {
  if (!f) n = 1;
  if (n < 1) return FALSE;
  // Each step is a full switch, hooks included; stopping midway leaves the last buffer reached
  // current.
  while (n-- > 0) {
    Buffer* bp = buffer_default_next();
    if (!bp) return FALSE;
    int status = buffer_switch(bp);
    if (status != TRUE) return status;
  }
  return TRUE;
}

int pop_buffer(int, int16_t) {
  Buffer* bp = ask_buffer("Pop buffer");
  if (!bp) return ABORT;
  return pop_up_list(bp);
}

int delete_buffer(int, int16_t) {
  Buffer* bp = ask_buffer("Kill buffer");
  if (!bp) return ABORT;
  return buffer_delete(bp);
}

int name_buffer(int, int16_t) {
  char name[MAX_BUFFER_NAME];
  for (;;) {
    if (read_plain_reply("Change buffer name to: ", name, sizeof name) != TRUE) return FALSE;
    Buffer* same = buffer_find(name, false, 0);
    // Asking again while another buffer holds the name keeps names unique; the buffer's own name
    // is accepted.
    if (!same || same == ed->current_buffer) break;
  }
  std::strcpy(ed->current_buffer->name, name);
  update_mode_lines();
  ml_erase();
  return TRUE;
}

int unmark_buffer(int, int16_t) {
  ed->current_buffer->flags &= uint8_t(~BF_CHANGED);
  undo_mark_saved(ed->current_buffer);
  update_mode_lines();
  return TRUE;
}

int list_buffers(int f, int16_t) {
  int status = buffer_list_build(f != 0);
  if (status != TRUE) return status;
  return window_popup(ed->list_buffer);
}
