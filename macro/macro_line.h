#pragma once
// Running the macro language: command lines, directives, buffer runs and
// command files.
#include "macro/macro_state.h"
#include "macro/tokens.h"

int run_command_line(const char* line);
int run_macro_buffer(Buffer* bp);
int run_command_file(const char* file_name);
void report_macro_error(const char* message, Buffer* bp, Line* lp);
