#pragma once
// Running the macro language: command lines, directives, buffer runs and
// command files.
#include <cstdint>

#include "macro/macro_state.h"
#include "macro/tokens.h"

// Runs one line that is not a directive: an optional numeric argument, then
// a command or a procedure name, whose prompts take the rest of the line.
// TRUE without running anything while lines are being skipped.
int run_command_line(const char* line);
// Runs the buffer's lines with their directives; the first failure stops
// the run, is reported at its line and leaves the buffer's dot there.
int run_macro_buffer(Buffer* bp);
// Reads the file into a VIEW buffer of its own and runs it; the buffer goes
// after a successful run unless a window shows it.
int run_command_file(const char* file_name);
// Writes message + " in <name> at line n" on the message line even while
// $discmd is off, and makes the command loop wait for a key. The message
// is a message-line format; the buffer's name is shown as it is.
void report_macro_error(const char* message, Buffer* bp, Line* lp);

int execute_command_line(int f, int16_t n);
int execute_named_command(int f, int16_t n);
