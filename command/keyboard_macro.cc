/*
 * Switches the keyboard macro between stopped, recording and playing; the keys themselves are
 * stored and replayed by next_raw_key according to ed->kbd_macro_mode.
 */
#include "command/keyboard_macro.h"

#include "core/editor.h"
#include "display/message_line.h"

int begin_macro(int, int16_t) {
  if (ed->kbd_macro_mode != KBD_STOP) {
    ml_write("%%Macro already active");
    return FALSE;
  }
  ml_write("[Start macro]");
  ed->kbd_macro_next = 0;
  ed->kbd_macro_end = 0;
  ed->kbd_macro_mode = KBD_RECORD;
  return TRUE;
}

int end_macro(int, int16_t) {
  if (ed->kbd_macro_mode == KBD_STOP) {
    ml_write("%%Macro not active");
    return FALSE;
  }
  // The keys that call this command are recorded too. On playback they arrive here in KBD_PLAY
  // mode, which must pass quietly and leave playback running.
  if (ed->kbd_macro_mode == KBD_RECORD) {
    ml_write("[End macro]");
    ed->kbd_macro_mode = KBD_STOP;
  }
  return TRUE;
}

int execute_macro(int, int16_t n) {
  if (ed->kbd_macro_mode != KBD_STOP) {
    ml_write("%%Macro already active");
    return FALSE;
  }
  if (n <= 0) return TRUE;
  ed->kbd_macro_repeat = n;
  ed->kbd_macro_next = 0;
  ed->kbd_macro_mode = KBD_PLAY;
  return TRUE;
}
