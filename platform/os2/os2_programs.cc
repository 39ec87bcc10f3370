/*
 * Runs child programs for the editor: a shell, a typed command line, a named program, and the
 * lines that the pipe and filter code builds. The paths meet in run_waiting, which blocks until
 * the child ends. The keyboard is handed back before the child starts and taken again afterwards,
 * and screen_garbage then asks for a full redraw because the child may have written over the
 * display. The commands refuse restricted mode before they prompt or start anything.
 */
#include "platform/os2/os2_programs.h"

#include <cstring>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/virtual_screen.h"
#include "machine/os2/doscalls.h"
#include "machine/os2/process.h"
#include "machine/runtime/environment.h"
#include "platform/programs/pipe_and_filter.h"
#include "platform/programs/program_lookup.h"

namespace {

constexpr short FAIL_NAME_SIZE = 256;

const char* command_processor() {
  const char* comspec = runtime::get_env("COMSPEC");
  return comspec && *comspec ? comspec : nullptr;
}

// DosExecPgm, waiting, with the inherited environment: the exit status,
// or -1 when the program did not start.
int run_waiting(const std::string& program, const std::string& name, const std::string& text) {
  // The block is the program name, a zero, the argument text and two zeros: "cmd.exe", 0, "/c
  // dir", 0, 0.
  std::string arguments = name;
  arguments += '\0';
  arguments += text;
  arguments += '\0';  // the string's own terminator ends the block
  char fail_name[FAIL_NAME_SIZE];
  os2::RESULTCODES results;
  if (os2::DosExecPgm(fail_name, FAIL_NAME_SIZE, os2::EXEC_SYNC, arguments.c_str(), nullptr,
                      &results, program.c_str()) != os2::NO_ERROR)
    return -1;
  return results.codeResult;
}

void leave_for_child(int row) {
  move_cursor(row, 0);
  ed->term.kbd_close();
}

void back_from_child() {
  ed->term.kbd_open();
  ed->screen_garbage = true;
}

// The runner given to the pipe and filter code. The status goes back unchanged, because the pipe
// fails only below 0 while the filter fails on anything but 0.
int line_around_child(const std::string& line) {
  leave_for_child(ed->term.last_row - 1);
  const int status = os2_run_command_line(line);
  back_from_child();
  return status;
}

// The child's output stays in sight, with "[End]" below it, until a key.
void wait_unless_in_macro() {
  if (ed->command_line_mode) return;
  static constexpr char END[] = "\r\n\n[End]\n";
  // Written straight to standard output, past the video buffer, so that it follows the child's own
  // text; the length leaves out the terminating zero.
  os2::DosWrite(1, END, sizeof END - 1, nullptr);
  next_raw_key();
}

int command_around_child(const char* prompt, int (*run)(const char* line)) {
  if (ed->restricted_mode) return refuse_restricted();
  char line[PROGRAM_REPLY_SIZE];
  const int status = read_plain_reply(prompt, line, sizeof line);
  if (status != TRUE) return status;
  leave_for_child(ed->term.last_row - 1);
  // The result is not passed on: once a line was read the command returns TRUE, whether or not the
  // program started. The keyboard has to be open again before the wait below reads a key.
  run(line);
  ed->term.kbd_open();
  wait_unless_in_macro();
  ed->screen_garbage = true;
  return TRUE;
}

// Any exit status from 0 up counts as TRUE, so a command that ran and reported an error is still
// one that started.
int command_line(const char* line) { return os2_run_command_line(line) >= 0 ? TRUE : FALSE; }

}  // namespace

int os2_run_command_line(const std::string& line) {
  const char* comspec = command_processor();
  if (!comspec) return -1;
  return run_waiting(comspec, comspec, "/c " + line);
}

int os2_run_program(const char* line) {
  const ProgramLine parts = split_program_line(line);
  const std::string program = look_up_program(parts.name, {".exe", ".com", ".cmd"});
  if (program.empty()) return FALSE;
  // Leading blanks are dropped: a rest of "  /r x" is passed on as "/r x", and one of blanks only
  // becomes an empty argument text.
  const size_t text = parts.rest.find_first_not_of(" \t");
  return run_waiting(program, parts.name, text == std::string::npos ? "" : parts.rest.substr(text)) >= 0
             ? TRUE
             : FALSE;
}

int os2_i_shell(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  move_cursor(ed->term.last_row, 0);
  ed->term.flush();
  ed->term.kbd_close();
  const char* comspec = command_processor();
  const int status = comspec ? run_waiting(comspec, comspec, "") : -1;
  // Comes before the failure message, since fail_after_child redraws a garbage screen first and
  // then writes its text on the fresh one.
  back_from_child();
  return status < 0 ? fail_after_child("[Execution failed]") : TRUE;
}

int os2_shell_command(int, int16_t) { return command_around_child("!", command_line); }

int os2_execute_program(int, int16_t) { return command_around_child("$", os2_run_program); }

int os2_pipe_command(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  // The old output goes before the prompt, so cancelling the prompt still leaves it deleted.
  if (remove_command_buffer() != TRUE) return FALSE;
  char line[PROGRAM_REPLY_SIZE];
  if (read_plain_reply("@", line, sizeof line) != TRUE) return FALSE;
  return pipe_into_command_buffer(line, line_around_child);
}

int os2_filter_buffer(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  char line[PROGRAM_REPLY_SIZE];
  const int status = read_plain_reply("#", line, sizeof line);
  if (status != TRUE) return status;
  return filter_current_buffer(line, line_around_child);
}
