#include "command/command_loop.h"

#include "command/bindings.h"
#include "command/loop_commands.h"
#include "command/prompt.h"
#include "command/self_insert.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"
#include "edit/char_class.h"

namespace {

// All numeric-argument arithmetic is 16-bit signed and wraps.
int16_t wrap16(int value) { return int16_t(uint16_t(value)); }

bool is_digit(KeyCode key) { return key >= '0' && key <= '9'; }

void show_argument(int n) { ml_write("Arg: %d", n); }

// M-digit and M-- start an argument unless that key is bound; the keys after
// it are read without the META prefix.
void read_meta_argument(KeyCode& c, int& f, int16_t& n) {
  f = TRUE;
  n = 0;
  int sign = 1;
  c = KeyCode(c & ~KF_META);
  while (is_digit(c) || c == '-') {
    if (c == '-') {
      // A second "-", or one after a nonzero number, ends the argument and becomes the command
      // key.
      if (sign == -1 || n != 0) break;
      sign = -1;
    } else {
      n = wrap16(n * 10 + (c - '0'));
    }
    if (n == 0 && sign == -1)
      ml_write("Arg:");
    else
      show_argument(wrap16(n * sign));
    c = read_key();
  }
  n = wrap16(n * sign);
}

enum class Sign { NONE, POSITIVE, NEGATIVE };

int16_t shown_value(int16_t n, Sign sign) {
  if (sign != Sign::NEGATIVE) return n;
  // A bare "-" counts as -1: ^U - gives -1, and ^U - 5 gives -5.
  return n == 0 ? int16_t(-1) : wrap16(-n);
}

// ^U: 4, times 4 per further ^U (back to 1 when the sign would change),
// digits replacing it, "-" before them negating it.
void read_universal_argument(KeyCode& c, int& f, int16_t& n) {
  f = TRUE;
  n = 4;
  Sign sign = Sign::NONE;
  show_argument(n);
  for (;;) {
    c = read_key();
    if (c == ed->universal_argument_key) {
      int16_t times4 = wrap16(n * 4);
      // Repeated presses give 4, 16, 64 and so on up to 16384; the next product wraps to 0, fails
      // the sign test and restarts at 1.
      n = (times4 > 0) == (n > 0) ? times4 : int16_t(1);
    } else if (c == '-') {
      if (sign != Sign::NONE) break;
      sign = Sign::NEGATIVE;
      n = 0;
    } else if (is_digit(c)) {
      if (sign == Sign::NONE) {
        sign = Sign::POSITIVE;
        n = 0;
      }
      n = wrap16(n * 10 + (c - '0'));
    } else {
      break;
    }
    show_argument(shown_value(n, sign));
  }
  n = shown_value(n, sign);
}

// The report goes up again, as other messages or the start-up redraw may
// have replaced it, and the prompt follows it on the message line where it
// fits, so that both are in sight while the key is awaited: the PC screen
// scrolls the report up a row at the newline, the OS/2 screen ignores the
// newline and keeps both on the row. A prompt that would not fit starts the
// row again; the PC screen still scrolls the report up first.
void wait_after_macro_error() {
  constexpr char PROMPT[] = "\n--- Press any key to Continue ---";
  ml_force(ed->macro_error_report.c_str());
  if (ed->term_col + int(sizeof PROMPT) <= ed->term.cols) {
    ml_puts(PROMPT);
    ed->term.flush();
  } else {
    ml_force(PROMPT);
  }
  next_raw_key();
  ed->screen_garbage = true;
  update(false);
  ml_erase_forced();
  ed->macro_error_pending = false;
  ed->macro_error_report.clear();
}

// A mouse event without a binding is no mistake of the user's, so it does
// not beep "[Key not bound]": the mouse subsystem gives the wheel a meaning
// and ignores the rest.
int run_unbound_mouse_key(KeyCode c) {
  ed->this_command_flags = 0;
  int status = ed->unbound_mouse_key ? ed->unbound_mouse_key(c) : FALSE;
  ed->last_command_flags = ed->this_command_flags;
  return status;
}

// Said once for each step that was too large to keep, after the command
// that made it has written its own messages.
void report_undo_refusal() {
  if (!ed->undo_too_large) return;
  ed->undo_too_large = false;
  ml_write("[Too large to undo]");
}

}  // namespace

int run_command_key(KeyCode c, int f, int16_t n) {
  if (c & KF_LITERAL) return insert_text_char(c & 0xFF, n);
  if (const KeyBinding* binding = find_binding(c)) {
    if (binding->kind == BIND_COMMAND &&
        (binding->command == meta_prefix || binding->command == ctlx_prefix))
      return run_binding(*binding, f, n);
    ed->this_command_flags = 0;
    int status = run_binding(*binding, f, n);
    ed->last_command_flags = ed->this_command_flags;
    return status;
  }
  if (c & KF_MOUSE) return run_unbound_mouse_key(c);
  return self_insert(c, n);
}

int command_loop() {
  ed->last_command_flags = 0;
  for (;;) {
    if (ed->macro_error_pending) wait_after_macro_error();
    if (ed->exit_requested) return ed->exit_status;
    uint16_t kept_flags = ed->last_command_flags;
    run_binding(ed->cmdhook, FALSE, 1);
    ed->last_command_flags = kept_flags;
    report_undo_refusal();
    update(false);
    ed->discmd = true;
    ed->disinp = true;

    KeyCode c = read_key();
    if (ed->message_present) {
      ml_erase();
      update(false);
    }
    int f = FALSE;
    int16_t n = 1;
    if (ed->pending_prefix) {
      // Text never makes a prefixed key: a paste after ESC is still text.
      if (!(c & KF_LITERAL)) c = KeyCode((c & 0xFF00) | to_upper(c & 0xFF) | ed->pending_prefix);
      f = ed->pending_prefix_flag;
      n = ed->pending_prefix_argument;
      ed->pending_prefix = 0;
    }
    c = meta_for_unbound_alt(c);
    KeyCode unprefixed = KeyCode(c & ~KF_META);
    if ((c & KF_META) && (is_digit(unprefixed) || unprefixed == '-') && !find_binding(c))
      read_meta_argument(c, f, n);
    if (c == ed->universal_argument_key) read_universal_argument(c, f, n);
    // A keyboard macro being played is one command, as a macro is.
    if (ed->kbd_macro_mode != KBD_PLAY) undo_next_command();
    run_command_key(c, f, n);
  }
}
