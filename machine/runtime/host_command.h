#pragma once
// How a program of the emulated systems starts on the host. The command
// processor of both systems (COMMAND.COM, CMD.EXE) is the host's shell, and
// any other program is a host executable given its arguments as a DOS C
// library's start-up would split its command line.
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct HostCommand {
  std::string path;  // the host program to start
  std::vector<std::string> argv;
};

// Whether the last component of the name is COMMAND.COM or CMD.EXE, in any
// case: the command processor, which exists wherever it is named.
bool is_command_processor(std::string_view name);
// An executable regular file on the host, or the command processor.
bool is_program_file(const char* name);

// The host command for the program (a DOS-form name) and its argument text
// (what follows the name: a DOS command tail, OS/2's second argument
// string). For a program other than the command processor, an environment
// holding "_argc=" and "_argv1=" ... entries gives an empty argument text
// instead: those arguments joined by blanks. Then:
// - the command processor: "/c LINE" runs /bin/sh -c LINE, the line passed
//   whole; anything else starts $SHELL (or /bin/sh) interactively;
// - a host shell (sh, bash, dash, zsh, ksh, mksh, ash): "/c LINE" or
//   "-c LINE" runs it with -c and the whole line, no text starts it
//   interactively, other text is split as for any program;
// - any other program gets the text split by split_command_line.
// False with errno ENOENT or EACCES when the name is no program on the host.
bool host_command(std::string_view program, std::string_view arguments,
                  const std::vector<std::string>& env, HostCommand& out);

// The DOS C start-up's split: blanks and tabs separate arguments; double
// quotes group blanks into one and are dropped; a backslash before a
// double quote makes the quote part of the argument.
std::vector<std::string> split_command_line(std::string_view line);

// The text as one word for a POSIX shell, in single quotes.
std::string shell_quoted(std::string_view text);

}  // namespace runtime
