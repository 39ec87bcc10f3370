/*
 * Serves keyboard reads and the keyboard status record from the current session. Both KbdCharIn
 * and KbdPeek get keys through take_key, and share the session's one-key `peeked` slot: a peek
 * parks the key there and the next read removes it. KbdSetStatus merges the caller's record into
 * the one that KbdGetStatus copies out.
 */
#include "machine/os2/kbd.h"

#include "machine/os2/session.h"

namespace os2 {
namespace {

// The parked key goes first, since it arrived before whatever the console still holds.
bool take_key(Session& s, host::KeyEvent& key) {
  if (s.peeked) {
    key = *s.peeked;
    s.peeked.reset();
    return true;
  }
  s.console->poll(0);
  return s.console->next_key(key);
}

void fill(KBDKEYINFO& info, const host::KeyEvent& key) {
  info = {};
  info.chChar = key.ascii;
  info.chScan = key.scan;
  info.fbStatus = KBDTRF_FINAL_CHAR_IN;
  info.fsState = key.shift;
}

// Exactly one of two exclusive mask bits may be given, or neither.
bool both(USHORT mask, USHORT a, USHORT b) { return (mask & a) && (mask & b); }

}  // namespace

USHORT KbdCharIn(KBDKEYINFO* key, USHORT wait, HKBD) {
  Session* s = session();
  if (!s || !key) return ERROR_INVALID_PARAMETER;
  if (wait != IO_WAIT && wait != IO_NOWAIT) return ERROR_KBD_INVALID_IOWAIT;
  // A window session's display can change size (the host terminal was
  // resized): a waiting read then ends so that the program redraws first.
  host::KeyEvent event;
  // Checked before any key is taken, even for IO_NOWAIT, so a key already waiting is not lost and
  // comes with a later call.
  if (s->follow_console()) return ERROR_INTERRUPT;
  while (!take_key(*s, event)) {
    if (wait == IO_NOWAIT) {
      *key = {};
      // No key is still success; the caller sees it from fbStatus being 0, without
      // KBDTRF_FINAL_CHAR_IN.
      return NO_ERROR;
    }
    s->console->poll(-1);
    if (s->follow_console()) return ERROR_INTERRUPT;
  }
  fill(*key, event);
  return NO_ERROR;
}

USHORT KbdPeek(KBDKEYINFO* key, HKBD) {
  Session* s = session();
  if (!s || !key) return ERROR_INVALID_PARAMETER;
  host::KeyEvent event;
  // Fetches only when the slot is empty, so repeated peeks show the same key and none is
  // overwritten.
  if (!s->peeked && take_key(*s, event)) s->peeked = event;
  if (s->peeked) {
    fill(*key, *s->peeked);
  } else {
    *key = {};
  }
  return NO_ERROR;
}

USHORT KbdGetStatus(KBDINFO* info, HKBD) {
  Session* s = session();
  if (!s || !info) return ERROR_INVALID_PARAMETER;
  if (info->cb != sizeof(KBDINFO)) return ERROR_KBD_INVALID_LENGTH;
  *info = s->keyboard;
  return NO_ERROR;
}

USHORT KbdSetStatus(KBDINFO* info, HKBD) {
  Session* s = session();
  if (!s || !info) return ERROR_INVALID_PARAMETER;
  if (info->cb != sizeof(KBDINFO)) return ERROR_KBD_INVALID_LENGTH;
  const USHORT mask = info->fsMask;
  // Both pairs are checked before anything is stored, so a refused call leaves the status as it
  // was.
  if (both(mask, KEYBOARD_ECHO_ON, KEYBOARD_ECHO_OFF)) return ERROR_KBD_INVALID_ECHO_MASK;
  if (both(mask, KEYBOARD_BINARY_MODE, KEYBOARD_ASCII_MODE)) return ERROR_KBD_INVALID_INPUT_MASK;
  KBDINFO& k = s->keyboard;
  // A pair with neither bit given keeps its setting: fsMask 0x0005 with mask 0x0002 becomes
  // 0x0006, echo switched off and binary mode kept.
  const auto take = [&](USHORT a, USHORT b) {
    if (mask & (a | b)) k.fsMask = USHORT((k.fsMask & ~(a | b)) | (mask & (a | b)));
  };
  take(KEYBOARD_ECHO_ON, KEYBOARD_ECHO_OFF);
  take(KEYBOARD_BINARY_MODE, KEYBOARD_ASCII_MODE);
  // Shift report has no opposite bit, so leaving it out turns it off.
  k.fsMask = USHORT((k.fsMask & ~KEYBOARD_SHIFT_REPORT) | (mask & KEYBOARD_SHIFT_REPORT));
  if (mask & 0x0040) k.chTurnAround = info->chTurnAround;  // turnaround given
  if (mask & 0x0010) k.fsState = info->fsState;            // shift state given
  return NO_ERROR;
}

}  // namespace os2
