#pragma once
// Where startup and command files are found: a name with a directory part
// as given; else in the home directory, along PATH and in the program's
// built-in directories, in that order.
// Candidates longer than STARTUP_NAME_SIZE - 1 characters are skipped.
#include <span>

// The first candidate that opens for reading, or none. The result stays
// valid until the next search.
const char* find_startup_file(const char* name, bool use_home);
// Runs a startup file as a command file: "qw.rc" for an empty name, else
// the name with ".cmd" added when it has no "."; searched home directory
// first. TRUE when no such file exists, else the run's status.
int run_startup_file(const char* name);

// The built-in directories, in search order, each ending in its separator
// (or empty for the current directory). Each program's platform names them.
std::span<const char* const> startup_directories();
