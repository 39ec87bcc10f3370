#pragma once
// The OS/2 edition's program running, under driver names so that tests
// reach them beside the DOS edition's program-wide ones. The screen is never
// closed around a child: the keyboard is handed back, the child runs
// through DosExecPgm and the next update redraws everything.
#include <cstdint>
#include <string>

// The line run by COMSPEC with "/c", as the run-time library's command-line
// service runs it: the exit status, or -1 when it could not be started.
int os2_run_command_line(const std::string& line);
// The program the line names, found along PATH (with ".exe", ".com" or
// ".cmd" added when needed) and run with the rest of the line as its
// argument text. TRUE when it was started.
int os2_run_program(const char* line);

int os2_i_shell(int f, int16_t n);
int os2_shell_command(int f, int16_t n);
int os2_execute_program(int f, int16_t n);
int os2_pipe_command(int f, int16_t n);
int os2_filter_buffer(int f, int16_t n);
