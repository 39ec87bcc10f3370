#include "command/prompt.h"

#include "command/loop_commands.h"
#include "command/macro_hooks.h"
#include "command/reply_echo.h"
#include "core/editor.h"
#include "display/message_line.h"

namespace {

constexpr int CTRL_H = 8, CTRL_K = 11, CTRL_U = 21, DEL = 127;

}  // namespace

// From a macro line the answer is the line's next argument: yes when it
// begins with y or Y.
int ask_yes_no(const char* question) {
  if (ed->command_line_mode) {
    char answer[MACRO_VALUE_SIZE];
    if (macro_line_argument(answer, sizeof answer) != TRUE) return FALSE;
    return answer[0] == 'y' || answer[0] == 'Y' ? TRUE : FALSE;
  }
  ml_write("%s [y/n]? ", question);
  KeyCode key = read_command_key();
  if (key == ed->abort_key) return ABORT;
  if (key & (KF_CONTROL | KF_META | KF_CTLX | KF_SPECIAL | KF_MOUSE | KF_ALT | KF_LITERAL))
    return FALSE;
  return key == 'y' || key == 'Y' ? TRUE : FALSE;
}

int read_reply(const char* prompt, char* buffer, int size, KeyCode terminator) {
  if (ed->discmd)
    ml_write("%s", prompt);
  else
    ml_erase();
  int length = 0;
  bool quoting = false;
  ReplyEcho echo(ed->disinp);
  for (;;) {
    KeyCode key = read_key();
    if (key == terminator && !quoting) break;
    int c = key_to_char(key);
    // Text goes into the reply as a quoted key does.
    bool as_typed = quoting || (key & KF_LITERAL);
    if (!as_typed && c == key_to_char(ed->abort_key)) {
      abort_command(FALSE, 0);
      ed->term.flush();
      return ABORT;
    }
    if (key_has_no_character(key)) {
      ed->term.beep();
      continue;
    }
    if (!as_typed) {
      if (c == DEL || c == CTRL_H) {
        if (length > 0) --length;
        echo.show(buffer, length);
        continue;
      }
      if (c == CTRL_K) {
        buffer[0] = '\0';
        ml_erase();
        ed->term.flush();
        return TRUE;
      }
      if (c == CTRL_U) {
        length = 0;
        echo.show(buffer, length);
        continue;
      }
      if (c == key_to_char(ed->quote_key)) {
        quoting = true;
        continue;
      }
    }
    quoting = false;
    if (length >= size - 1) continue;
    buffer[length++] = char(c & 0xFF);
    echo.show(buffer, length);
  }
  buffer[length] = '\0';
  ml_erase();
  ed->term.flush();
  return length > 0 ? TRUE : FALSE;
}

int read_plain_reply(const char* prompt, char* buffer, int size) {
  return read_reply_until(prompt, buffer, size, KF_CONTROL | 'M');
}

// From a macro line the reply is the line's next argument, which may be
// empty: only an argument without a value fails.
int read_reply_until(const char* prompt, char* buffer, int size, KeyCode terminator) {
  if (ed->command_line_mode) return macro_line_argument(buffer, size_t(size));
  return read_reply(prompt, buffer, size, terminator);
}

void echo_if_discmd(const char* s) {
  if (ed->discmd) ml_puts(s);
}

void echo_if_disinp(const char* s) {
  if (ed->disinp) ml_puts(s);
}
