#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"

namespace {

// A typed number: blanks, then "-" and "+" signs, then decimal digits up to
// the first other byte, wrapping at 16 bits like every editor number.
int16_t reply_number(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  bool negative = *s == '-';
  if (negative) ++s;
  if (*s == '+') ++s;
  uint16_t value = 0;
  for (; *s >= '0' && *s <= '9'; ++s) value = uint16_t(value * 10 + (*s - '0'));
  return int16_t(negative ? uint16_t(-value) : value);
}

}  // namespace

int goto_line(int f, int16_t n) {
  if (!f) {
    char reply[128];
    int status = read_plain_reply("Line to GOTO: ", reply, sizeof reply);
    if (status != TRUE) {
      ml_write("[Aborted]");
      return status;
    }
    n = reply_number(reply);
  }
  if (n < 1) return FALSE;
  Window* wp = ed->current_window;
  wp->dot_line = wp->buffer->header->next;
  wp->dot_offset = 0;
  return next_line(TRUE, int16_t(n - 1));
}
