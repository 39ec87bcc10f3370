// The program-running commands under the names the command table calls.
// Kept apart from the rest of the platform so a program that links the DOS
// platform never pulls these in.
#include "command/program_commands.h"
#include "platform/os2/os2_programs.h"

int i_shell(int f, int16_t n) { return os2_i_shell(f, n); }
int shell_command(int f, int16_t n) { return os2_shell_command(f, n); }
int execute_program(int f, int16_t n) { return os2_execute_program(f, n); }
int pipe_command(int f, int16_t n) { return os2_pipe_command(f, n); }
int filter_buffer(int f, int16_t n) { return os2_filter_buffer(f, n); }
