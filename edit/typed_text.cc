/*
 * Prompts for text and puts it into the buffer or on the message line, and also sets the fill
 * column. The two string commands share one prompt-and-repeat helper and differ only in their
 * prompt and the line function they pass to it.
 */
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/editing_commands.h"

namespace {

int put_string_repeatedly(const char* prompt, int f, int16_t n, int (*put)(const char*)) {
  char reply[129];
  int status = read_reply_until(prompt, reply, sizeof reply, ed->sterm);
  if (status != TRUE) return status;
  int32_t count = f ? n : 1;
  // The count is already 32 bits wide here, so -32768 becomes 32768, which an int16_t could not
  // hold.
  if (count < 0) count = -count;
  for (int32_t i = 0; i < count; ++i) {
    status = put(reply);
    if (status != TRUE) return status;
  }
  return TRUE;
}

// ml_force reads "%%" as one percent sign; doubling each one makes the
// text show exactly as typed.
void double_percent_signs(const char* text, char* out) {
  for (; *text; ++text) {
    if (*text == '%') *out++ = '%';
    *out++ = *text;
  }
  *out = '\0';
}

}  // namespace

int insert_string(int f, int16_t n) {
  return put_string_repeatedly("String to insert<META>: ", f, n, line_insert_string);
}

int overwrite_string(int f, int16_t n) {
  return put_string_repeatedly("String to overwrite<META>: ", f, n, line_overwrite_string);
}

int clear_message_line(int, int16_t) {
  ml_force("");
  return TRUE;
}

int write_message(int, int16_t) {
  char reply[128];
  int status = read_plain_reply("Message to write: ", reply, sizeof reply);
  if (status != TRUE) return status;
  // A reply has at most 127 characters, so doubling gives at most 254 plus the terminating null.
  char literal[2 * sizeof reply];
  double_percent_signs(reply, literal);
  ml_force(literal);
  return TRUE;
}

int set_fill_column(int, int16_t n) {
  ed->fillcol = n;
  ml_write("[Fill column is %d]", n);
  return TRUE;
}
