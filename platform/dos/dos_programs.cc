/*
 * Runs DOS programs for the editor's commands and brings the editor back afterwards. Each command
 * checks restricted mode first, then hands the terminal to the child, directly or through
 * line_around_child, and takes it back when the child ends. Command lines go through
 * run_command_processor, which builds a COMSPEC line for run_program; run_program does the
 * spawning and leaves the exit code in ed->rval. The keyboard closes before the screen and opens
 * after it.
 */
#include "platform/dos/dos_programs.h"

#include <string>

#include "command/command_loop.h"
#include "command/program_commands.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/screen.h"
#include "display/virtual_screen.h"
#include "machine/pc/machine.h"
#include "machine/runtime/directory.h"
#include "machine/runtime/environment.h"
#include "platform/dos/swap/spawn.h"
#include "platform/programs/pipe_and_filter.h"
#include "platform/programs/program_lookup.h"

namespace {

// The screen and keyboard go back to DOS for the child.
void leave_for_child(int row) {
  move_cursor(row, 0);
  ed->term.kbd_close();
  ed->term.close();
}

void reopen() {
  ed->term.open();
  ed->term.kbd_open();
}

// DOS console output, which a child's screen shows below its output.
void write_console(const char* text) {
  for (const char* p = text; *p; ++p) {
    pc::Registers r;
    // DOS function 06h writes the character in DL, but DL = FFh asks for input instead, so the
    // text must not hold that byte.
    r.ax = 0x0600;
    r.dx = uint8_t(*p);
    pc::int86(0x21, r);
  }
}

void wait_unless_in_macro(const char* text) {
  if (ed->command_line_mode) return;
  write_console(text);
  next_raw_key();
}

// The runner of pipes and filters: the exit status, or -1.
int line_around_child(const std::string& line) {
  leave_for_child(ed->term.last_row - 1);
  // ed->rval counts only on TRUE: without COMSPEC nothing runs, and it still holds whatever was
  // there before.
  const int status = run_command_processor(line.c_str()) == TRUE ? ed->rval : -1;
  redraw_screens(ed->screen_list);
  reopen();
  ed->screen_garbage = true;
  return status;
}

// Taking the array by reference keeps sizeof at the full buffer size; a pointer parameter would
// give the pointer's size.
int read_line(const char* prompt, char (&line)[PROGRAM_REPLY_SIZE]) {
  return read_plain_reply(prompt, line, sizeof line);
}

}  // namespace

int run_command_processor(const char* line) {
  const char* comspec = runtime::get_env("COMSPEC");
  if (!comspec || !*comspec) return FALSE;
  while (*line == ' ' || *line == '\t') ++line;
  if (!*line) return run_program(comspec);
  return run_program((std::string(comspec) + " /c " + line).c_str());
}

int run_program(const char* line) {
  const ProgramLine parts = split_program_line(line);
  const std::string program = look_up_program(parts.name, {".exe", ".com"});
  if (program.empty()) {
    ed->rval = -1;
    return FALSE;
  }
  // DOS keeps the current directory for the whole system, not per process, so a child's change
  // would stay with the editor unless it is put back.
  std::string directory;
  const bool known = runtime::current_directory(directory);
  const char* args[] = {parts.name.c_str(), parts.rest.c_str(), nullptr};
  const int result = spawn_swapped(program.c_str(), args);
  // A result of 0x0103 gives 3 and TRUE; any negative one gives -1 and FALSE.
  ed->rval = int16_t(result < 0 ? -1 : result & 0xFF);
  if (known) runtime::change_directory(directory.c_str());
  return ed->rval >= 0 ? TRUE : FALSE;
}

int i_shell(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  move_cursor(ed->term.last_row, 0);
  ed->term.flush();
  ed->term.kbd_close();
  ed->term.close();
  // The empty line starts the command processor without "/c", so it stays until the user exits it.
  const int status = run_command_processor("");
  redraw_screens(ed->screen_list);
  reopen();
  ed->screen_garbage = true;
  return status == TRUE ? TRUE : fail_after_child("[Execution failed]");
}

int shell_command(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char line[PROGRAM_REPLY_SIZE];
  const int status = read_line("!", line);
  if (status != TRUE) return status;
  leave_for_child(ed->term.last_row - 1);
  // The result is not looked at: the command returns TRUE even when the child could not run.
  run_command_processor(line);
  reopen();
  wait_unless_in_macro("\n--- Press any key to Continue ---");
  redraw_screens(ed->screen_list);
  ed->screen_garbage = true;
  return TRUE;
}

int execute_program(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char line[PROGRAM_REPLY_SIZE];
  const int status = read_line("$", line);
  if (status != TRUE) return status;
  leave_for_child(ed->term.last_row - 1);
  run_program(line);
  redraw_screens(ed->screen_list);
  reopen();
  wait_unless_in_macro("\r\n\n[End]");
  ed->screen_garbage = true;
  return TRUE;
}

int pipe_command(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char line[PROGRAM_REPLY_SIZE];
  if (read_line("@", line) != TRUE) return FALSE;
  // The command buffer must be removed before the child runs; if that fails, nothing is started.
  if (remove_command_buffer() != TRUE) return FALSE;
  return pipe_into_command_buffer(line, line_around_child);
}

int filter_buffer(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  char line[PROGRAM_REPLY_SIZE];
  const int status = read_line("#", line);
  if (status != TRUE) return status;
  return filter_current_buffer(line, line_around_child);
}
