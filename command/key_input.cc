#include "command/bindings.h"
#include "command/key_names.h"
#include "command/loop_commands.h"
#include "command/macro_hooks.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/update.h"
#include "edit/char_class.h"

namespace {

bool is_control_char(int c) { return c < 32 || c == 127; }

// The next key of a playing keyboard macro; false when playback has ended.
bool play_macro_key(KeyCode& key) {
  // The count drops at the end of each pass, so a repeat of 3 plays three times: 3 to 2, 2 to 1,
  // then 0 stops. An empty macro stops too, as next still equals end.
  if (ed->kbd_macro_next >= ed->kbd_macro_end && --ed->kbd_macro_repeat >= 1)
    ed->kbd_macro_next = 0;
  if (ed->kbd_macro_next < ed->kbd_macro_end) {
    key = ed->kbd_macro[ed->kbd_macro_next++];
    return true;
  }
  ed->kbd_macro_mode = KBD_STOP;
  update(false);
  return false;
}

void record_macro_key(KeyCode key) {
  ed->kbd_macro[ed->kbd_macro_end++] = key;
  ed->kbd_macro_next = ed->kbd_macro_end;
  // Stopping as soon as the array is full keeps the next key from being written past its end.
  if (ed->kbd_macro_end == KBD_MACRO_SIZE) {
    ed->kbd_macro_mode = KBD_STOP;
    ed->term.beep();
  }
}

KeyCode fold_upper(KeyCode key) { return KeyCode((key & 0xFF00) | to_upper(key & 0xFF)); }

bool is_bound_to(KeyCode key, CommandFunction command) {
  const KeyBinding* binding = find_binding(key);
  return binding && binding->command == command;
}

}  // namespace

// A pushed-back key was read once already (and recorded then), so it is
// neither recorded again nor taken from a playing macro's keys.
KeyCode next_raw_key() {
  if (ed->pushed_back_present) {
    ed->pushed_back_present = false;
    return ed->pushed_back_key;
  }
  KeyCode key;
  if (ed->kbd_macro_mode == KBD_PLAY && play_macro_key(key)) return key;
  key = KeyCode(ed->term.get_char());
  ed->lastkey = int16_t(key);
  if (ed->kbd_macro_mode == KBD_RECORD) record_macro_key(key);
  return key;
}

KeyCode read_key() {
  KeyCode key = next_raw_key();
  if (key == 0) {
    KeyCode flags = next_raw_key() & 0xFF;
    if (flags & (KF_MOUSE >> 8)) {
      ed->xpos = int16_t(next_raw_key());
      ed->ypos = int16_t(next_raw_key());
    }
    key = KeyCode(flags << 8 | (next_raw_key() & 0xFF));
  }
  if (key & KF_LITERAL) return key;  // text keeps its character as it is
  if (is_control_char(key & 0xFF)) key = KeyCode((key & 0xFF00) | KF_CONTROL | ((key & 0xFF) ^ 64));
  return key;
}

namespace {

// Text after a prefix key is still text: the prefix is dropped.
KeyCode prefixed(KeyCode prefix) {
  KeyCode key = read_key();
  return key & KF_LITERAL ? key : KeyCode(fold_upper(key) | prefix);
}

}  // namespace

KeyCode read_command_key() {
  KeyCode key = read_key();
  if (is_bound_to(key, meta_prefix)) return prefixed(KF_META);
  if (is_bound_to(key, ctlx_prefix)) return prefixed(KF_CTLX);
  return key;
}

// From a macro line the key is the line's next argument, read as a key name.
KeyCode read_binding_key(bool single) {
  if (ed->command_line_mode) {
    char name[MACRO_VALUE_SIZE] = "";
    macro_line_argument(name, sizeof name);
    return key_name_to_code(name);
  }
  return single ? read_key() : read_command_key();
}

int key_to_char(KeyCode key) {
  if (key & KF_LITERAL) return key & 0xFF;
  if (key & KF_CONTROL) return (key & ~KF_CONTROL) ^ 64;
  if (key & KF_SPECIAL) return key & 0xFF;
  return key;
}

bool key_has_no_character(KeyCode key) {
  return key & (KF_META | KF_CTLX | KF_SPECIAL | KF_MOUSE | KF_SHIFT | KF_ALT);
}

KeyCode char_to_key(int c) { return is_control_char(c) ? KeyCode(KF_CONTROL | (c ^ 64)) : KeyCode(c); }
