#pragma once
// Finding the program a command line names, as both editions do.
#include <initializer_list>
#include <string>
#include <string_view>

// The line split into the program's name (up to the first blank or tab)
// and the rest of the line, from that blank on.
struct ProgramLine {
  std::string name;
  std::string rest;
};
ProgramLine split_program_line(std::string_view line);

// The program searched along PATH and the built-in directories (a name
// with a drive or directory is only tested where it is), as given and then
// with each extension in place of the one before; empty when none is a
// program on the host.
std::string look_up_program(const std::string& name, std::initializer_list<const char*> extensions);
