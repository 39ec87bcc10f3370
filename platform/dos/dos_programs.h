#pragma once
// qw's program running: the command processor and programs started through
// the swap library, with the screen and keyboard given back to DOS around
// each child. The five commands are program_commands.h's.

// Runs the line with COMSPEC's command processor ("/c" and the line), or
// the command processor by itself for a blank line. FALSE when COMSPEC is
// not set or the program could not be run.
int run_command_processor(const char* line);
// Runs the program the line names (found along PATH, with ".exe" or
// ".com" added when needed) with the rest of the line, from the blank on,
// as its argument tail, and sets $rval to its exit code (the low byte of
// the spawn's result) or -1 when it was not found or did not start. TRUE
// when it ran.
int run_program(const char* line);
