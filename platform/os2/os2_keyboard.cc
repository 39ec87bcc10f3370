/*
 * Sets up the keyboard for raw, unechoed input and hands keys to the core as plain characters or
 * as three-part sequences. For a sequence os2_get_char gives 0 and parks the key code in the
 * driver state, and the next two calls drain it before a new key is read. os2_kbd_open must run
 * first, since os2_kbd_close puts back the status it saved.
 */
#include "machine/os2/kbd.h"
#include "platform/keyboard/pc_key_translation.h"
#include "platform/os2/os2_driver.h"

void os2_kbd_open() {
  Os2Driver& d = os2_driver();
  os2::KbdGetStatus(&d.saved_keyboard, 0);
  os2::KBDINFO editing = d.saved_keyboard;
  editing.fsMask &= uint16_t(~(os2::KEYBOARD_ECHO_ON | os2::KEYBOARD_ASCII_MODE |
                               os2::KEYBOARD_SHIFT_REPORT));
  editing.fsMask |= os2::KEYBOARD_ECHO_OFF | os2::KEYBOARD_BINARY_MODE;
  os2::KbdSetStatus(&editing, 0);
}

void os2_kbd_close() { os2::KbdSetStatus(&os2_driver().saved_keyboard, 0); }

bool os2_type_ahead() {
  os2::KBDKEYINFO key;
  os2::KbdPeek(&key, 0);
  return key.fbStatus & os2::KBDTRF_FINAL_CHAR_IN;
}

// An extended key, or a character given as text, comes out as 0, its key
// code's flag byte, its character: the same sequence the PC driver gives.
int os2_get_char() {
  Os2Driver& d = os2_driver();
  if (d.pending_char >= 0) {
    int c = d.pending_char;
    d.pending_char = -1;
    return c;
  }
  // F1 gives 0, then KF_SPECIAL >> 8, then '1'. Ctrl-2 has key code 0, so the empty mark is -1.
  if (d.pending_key >= 0) {
    d.pending_char = d.pending_key & 0xFF;
    int flags = d.pending_key >> 8;
    d.pending_key = -1;
    return flags;
  }
  os2::KBDKEYINFO key;
  do {
    os2_follow_display();
  } while (os2::KbdCharIn(&key, os2::IO_WAIT, 0) == os2::ERROR_INTERRUPT);
  // Tested first, because with scan code 0 an E0h byte is a character and not the prefix of a grey
  // key.
  if (pc_key_is_text(key.chChar, key.chScan)) {
    d.pending_key = KF_LITERAL | key.chChar;
    return 0;
  }
  if (pc_key_is_character(key.chChar)) return key.chChar;
  d.pending_key = pc_key_to_key_code(key.chChar, key.chScan);
  return 0;
}
