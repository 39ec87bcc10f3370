/*
 * Small helpers for commands. The refusals beep, write a reason and return FALSE; an exit request
 * only records the status, which command_loop returns on its next turn.
 */
#include <cstdlib>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "display/message_line.h"

int request_exit(int status) {
  ed->exit_status = int16_t(status);
  ed->exit_requested = true;
  return TRUE;
}

int refuse_in_view_mode() {
  ed->term.beep();
  ml_write("[Key illegal in VIEW mode]");
  return FALSE;
}

int refuse_restricted() {
  ed->term.beep();
  ml_write("[That command is RESTRICTED]");
  return FALSE;
}

char* copy_bounded(char* dst, const char* src, size_t n) {
  // Reads at most n bytes of src: "abcd" with n = 3 gives "abc".
  size_t length = strnlen(src, n);
  memcpy(dst, src, length);
  dst[length] = '\0';
  return dst;
}

char* duplicate_string(const char* s) {
  size_t size = strlen(s) + 1;
  char* copy = static_cast<char*>(malloc(size));
  if (copy) memcpy(copy, s, size);
  return copy;
}
