#pragma once
// The commands that run other programs. Each program's platform defines
// them: the DOS and OS/2 editions start programs their own ways.
#include <cstdint>

int i_shell(int f, int16_t n);
int shell_command(int f, int16_t n);
int execute_program(int f, int16_t n);
int pipe_command(int f, int16_t n);
int filter_buffer(int f, int16_t n);
