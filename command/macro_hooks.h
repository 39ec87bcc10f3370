#pragma once
// What command dispatch needs from the macro language above it: the next
// argument of the running macro line, which every prompt takes instead of
// asking while command_line_mode is set; running a macro buffer, for keys
// and hooks bound to one; and running a command file, for the startup
// files. The macro subsystem fills the table when an editor starts
// (macro_init); without it the prompts find no argument and macro buffers
// and files fail to run.
#include <cstddef>

struct Buffer;

struct MacroHooks {
  // The line's next argument, evaluated, into dest (cut to size): TRUE, or
  // FALSE when it has no value.
  int (*line_argument)(char* dest, size_t size) = nullptr;
  int (*run_buffer)(Buffer* bp) = nullptr;       // one run; its status
  int (*run_file)(const char* file_name) = nullptr;  // a found command file; its status
  // Sets the variable written as a macro line names it ("$fillcol", "%x"),
  // for "-i"; false when there is no such variable.
  bool (*set_variable)(const char* name, const char* value) = nullptr;
};

// The hooks of the live editor, each FALSE while unfilled.
int macro_line_argument(char* dest, size_t size);
int macro_run_buffer(Buffer* bp);
int macro_run_file(const char* file_name);
bool macro_set_variable(const char* name, const char* value);
