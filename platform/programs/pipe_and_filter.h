#pragma once
// What the program-running commands of both editions do with the editor's
// buffers: a command's output shown as the buffer "command", and the
// current buffer's text put through a filter. Each edition passes its own
// way of running a command line, which gives the screen to the child.
#include <string>

// The exit status of the line run by the command processor, or -1 when it
// could not be run.
using CommandLineRunner = int (*)(const std::string& line);

// The size of the command-line replies, terminator included.
inline constexpr int PROGRAM_REPLY_SIZE = 256;

// The buffer a pipe's output goes to.
inline constexpr const char COMMAND_BUFFER[] = "command";

// Removes the buffer "command" of an earlier pipe, first joining the
// windows of the current screen when one of them shows it. FALSE when the
// buffer stays.
int remove_command_buffer();

// The line goes to the command processor grouped, "{ LINE" and a new line,
// then "}" and the redirections, so that they apply to all of it.
//
// Runs the line with its standard output appended to a new temporary file,
// then splits the current window and shows that output there as the VIEW
// buffer "command". FALSE when the line could not be run or the output not
// shown. The buffer keeps no file name: its file is gone once read.
int pipe_into_command_buffer(const char* line, CommandLineRunner run);

// Writes the current buffer's text to a temporary file, runs the line with
// that file as its standard input and another as its standard output, and
// reads the output back in the buffer's place. The buffer keeps its file
// name, its modes, its key and its line ends, and is marked changed. The
// filter sees plain text (a buffer in CRYPT mode is written and read
// without its key) with lines ended by a bare line feed, as host programs
// end them. Of a narrowed buffer only the lines shown go through the
// filter; the hidden ones stay. A filter that fails (its status is not 0)
// leaves the text as it was.
// FALSE, after "[Cannot write filter file]" or "[Execution failed]", when
// the text was not replaced.
int filter_current_buffer(const char* line, CommandLineRunner run);

// Shows the message once the screen is redrawn after a child (that redraw
// clears the message line) and returns FALSE.
int fail_after_child(const char* message);
