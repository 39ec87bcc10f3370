/*
 * Shows the macro line about to run on the message line and reads one-key answers until one of
 * them settles what happens to that line. Each turn of the outer loop runs the tracked command,
 * puts its value in front of the line and updates the screen; the inner loop then takes keys for
 * as long as that display holds. The tracked command, the debug switch and the macro status live
 * in ed, so tracking carries on from one line to the next.
 */
#include "macro/debug_step.h"

#include <cstring>
#include <string>

#include "command/bindings.h"
#include "command/loop_commands.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"
#include "macro/macro_line.h"
#include "macro/scoped_setting.h"
#include "macro/values.h"

namespace {

constexpr char TRACK_COMMAND[] = "set %track ";
constexpr char HELP[] =
    "(e)val exp, (c/x)ommand, (t)rack exp, (^G)abort, <SP>exec, <META> stop debug";

// Shown even while $discmd is off; the text is made literal first.
void show(const std::string& text, size_t limit) {
  char literal[2 * MACRO_VALUE_SIZE + 2 * 256];
  make_literal(text.c_str(), literal, sizeof literal);
  if (std::strlen(literal) > limit) literal[limit] = '\0';
  ml_force(literal);
}

std::string track_value() {
  char value[MACRO_VALUE_SIZE];
  user_variable_value("track", value);
  return value;
}

// Runs a command line of the debugger's own; $status stays the macro's.
void run_quietly(const char* line) {
  bool status = ed->macro_status;
  run_command_line(line);
  ed->macro_status = status;
}

// "set %track " and the expression asked for, within one value's length.
bool ask_track_command(char* command) {
  ScopedSetting<bool> discmd(ed->discmd, true);
  ScopedSetting<bool> disinp(ed->disinp, true);
  // TRACK_COMMAND has 11 characters and its sizeof counts the NUL as a twelfth, so the answer gets
  // MACRO_VALUE_SIZE - 11 bytes; prefix, longest answer and one NUL then fill the command exactly.
  char answer[MACRO_VALUE_SIZE - sizeof TRACK_COMMAND + 1];
  if (read_plain_reply("Exp: ", answer, sizeof answer) != TRUE) return false;
  std::strcpy(command, TRACK_COMMAND);
  std::strcat(command, answer);
  return true;
}

// Runs the tracked command anew each time, so the value is the one just before this line; with "7"
// in %track the text is <<<[=7]name:line>>>.
std::string display_text(Buffer* bp, const char* line) {
  std::string text = "<<<";
  if (ed->tracked_command[0] != '\0') {
    run_quietly(ed->tracked_command);
    text += "[=" + track_value() + "]";
  }
  return text + bp->name + ":" + line + ">>>";
}

bool is_meta_prefix_key(KeyCode key) {
  const KeyBinding* binding = find_binding(key);
  return binding && binding->kind == BIND_COMMAND && binding->command == meta_prefix;
}

void run_with_echo(CommandFunction command) {
  ScopedSetting<bool> discmd(ed->discmd, true);
  ScopedSetting<bool> disinp(ed->disinp, true);
  command(FALSE, 1);
}

}  // namespace

DebugChoice debug_step(Buffer* bp, const char* line) {
  // The debugger's questions are the user's to answer, not the line's.
  ScopedSetting<bool> typed(ed->command_line_mode, false);
  size_t width = size_t(ed->term.cols > 1 ? ed->term.cols - 1 : 1);
  for (;;) {
    std::string display = display_text(bp, line);
    show(display, width);
    update(true);
    for (bool shown = true; shown;) {
      KeyCode key = read_key();
      // Tested before the switch, so a key bound to meta_prefix ends debugging even if it is also
      // one of the letters below.
      if (is_meta_prefix_key(key)) {
        ed->debug = false;
        return DebugChoice::RUN;
      }
      if (key == ed->abort_key) return DebugChoice::ABORT;
      char command[MACRO_VALUE_SIZE];
      switch (key) {
        case ' ':
          return DebugChoice::RUN;
        case 's':
          return DebugChoice::RUN_UNTRACED;
        case 'e':
          if (ask_track_command(command)) {
            run_quietly(command);
            show(" = [" + track_value() + "]", width);
            // This key only dismisses the value; it is not taken as an answer about the line.
            read_key();
          }
          show(display, width);
          break;
        case 't':
          // A failed reply leaves the earlier tracked command in place.
          if (ask_track_command(command)) std::strcpy(ed->tracked_command, command);
          shown = false;
          break;
        case 'c':
          run_with_echo(execute_command_line);
          shown = false;
          break;
        case 'x': {
          bool status = ed->macro_status;
          run_with_echo(execute_named_command);
          ed->macro_status = status;
          shown = false;
          break;
        }
        case '?':
          show(HELP, width);
          break;
        default:
          ed->term.beep();
          shown = false;
          break;
      }
    }
  }
}
