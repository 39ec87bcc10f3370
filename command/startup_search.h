#pragma once
// The search for startup, command and help files along the home directory,
// PATH, the directory of the running program and the program's built-in
// directories.

// A file the user names ("@name", execute-file) is run as asked. One the
// editor looks for on its own (the default startup file, "error.cmd") is
// run only when it can be trusted, since a "qw.rc" dropped into a shared or
// downloaded directory must not run commands: relative directories (the
// current one among them) are not searched, and a file found elsewhere is
// passed over, with a message saying why, unless this user or root owns it
// and neither group nor others can write it.
enum class StartupSearch { AS_NAMED, TRUSTED_ONLY };

// A name holding ":", "\" or "/" is the only candidate; otherwise the home
// directory (with use_home), each PATH element, the program's directory and
// each built-in directory in turn. The first candidate that opens for
// reading (and, in a trusted search, can be trusted), or none; the result
// stays valid until the next search. Candidates longer than
// STARTUP_NAME_SIZE - 1 are skipped.
const char* find_startup_file(const char* name, bool use_home,
                              StartupSearch search = StartupSearch::AS_NAMED);
// The same search, without the home directory, for a program to run: the
// first candidate that is an executable file on the host (or the command
// processor, which is wherever it is named).
const char* find_program_file(const char* name);

// Runs a startup file as a command file: "qw.rc" for an empty name, else
// the name with ".cmd" added when it has no "."; searched home directory
// first. TRUE when no such file exists, else the run's status.
int run_startup_file(const char* name, StartupSearch search);

// The program's built-in directories in search order, each ready to have a
// name appended, ended by none. Each platform defines it.
const char* const* startup_directories();
