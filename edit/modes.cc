/*
 * Changes modes and colours by name, for one buffer or window or for the global settings. The four
 * add and delete commands share change_mode, which reads a name, tries it as a colour and then as
 * a mode, and stores the result. Mode lines are redrawn only when a buffer's own modes change.
 */
#include <cstring>

#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/mode_names.h"
#include "display/update.h"
#include "edit/char_class.h"
#include "edit/color_names.h"
#include "edit/editing_commands.h"

namespace {

// A name's position in MODE_NAMES is its bit number; 0 means no such mode. The match is exact, so
// callers pass upper case.
int mode_bit(const char* name) {
  for (int i = 0; i < NUM_MODES; ++i)
    if (strcmp(MODE_NAMES[i], name) == 0) return 1 << i;
  return 0;
}

// OVER and REP exclude each other: adding one removes the other.
uint16_t with_mode(uint16_t modes, int bit, bool add) {
  if (!add) return uint16_t(modes & ~bit);
  if (bit == MD_OVER) modes &= uint16_t(~MD_REP);
  if (bit == MD_REP) modes &= uint16_t(~MD_OVER);
  return uint16_t(modes | bit);
}

void set_color(bool global, bool foreground, int color) {
  Window* wp = ed->current_window;
  if (global)
    (foreground ? ed->global_fore : ed->global_back) = int16_t(color);
  else
    (foreground ? wp->fore_color : wp->back_color) = uint8_t(color);
  wp->flags |= WF_COLOR;
}

// A colour name sets a colour (the foreground when typed with a capital
// first letter), whether added or deleted; a mode name changes that mode.
int change_mode(bool global, bool add) {
  char prompt[32];
  strcpy(prompt, global ? "Global mode to " : "Mode to ");
  strcat(prompt, add ? "add: " : "delete: ");
  char reply[128];
  int status = read_plain_reply(prompt, reply, sizeof reply);
  if (status != TRUE) return status;
  // Must be noted before the loop below raises every letter: "Red" sets the foreground to colour
  // 1, "red" the background.
  bool capital = reply[0] >= 'A' && reply[0] <= 'Z';
  for (char* p = reply; *p; ++p) upper_in_place(*p);

  int color = color_index(reply);
  if (color >= 0) {
    set_color(global, capital, color);
    ml_erase();
    return TRUE;
  }
  int bit = mode_bit(reply);
  if (bit == 0) {
    ml_write("No such mode!");
    return FALSE;
  }
  if (global) {
    // Only the global set changes here; the current buffer keeps its modes.
    ed->global_modes = with_mode(ed->global_modes, bit, add);
  } else {
    Buffer* bp = ed->current_buffer;
    buffer_set_modes(bp, with_mode(bp->modes, bit, add));
    update_mode_lines();
  }
  ml_erase();
  return TRUE;
}

}  // namespace

int add_mode(int, int16_t) { return change_mode(false, true); }
int delete_mode(int, int16_t) { return change_mode(false, false); }
int add_global_mode(int, int16_t) { return change_mode(true, true); }
int delete_global_mode(int, int16_t) { return change_mode(true, false); }

// Steps through three states: neither mode, then OVER, then REP, then neither again.
int toggle_over_mode(int, int16_t) {
  Buffer* bp = ed->current_window->buffer;
  if (bp->modes & MD_OVER)
    bp->modes = uint16_t((bp->modes & ~MD_OVER) | MD_REP);
  else if (bp->modes & MD_REP)
    bp->modes &= uint16_t(~MD_REP);
  else
    bp->modes |= MD_OVER;
  update_mode_lines();
  return TRUE;
}
