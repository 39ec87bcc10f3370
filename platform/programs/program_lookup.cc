/*
 * Cuts a command line into program name and remainder, and finds the file that name stands for.
 */
#include "platform/programs/program_lookup.h"

#include "command/startup_search.h"

ProgramLine split_program_line(std::string_view line) {
  const size_t end = line.find_first_of(" \t");
  if (end == std::string_view::npos) return {std::string(line), {}};
  // A line that begins with a blank gives an empty name.
  return {std::string(line.substr(0, end)), std::string(line.substr(end))};
}

std::string look_up_program(const std::string& name, std::initializer_list<const char*> extensions) {
  // The first hit wins, so the bare name hides the same name with an extension.
  if (const char* found = find_program_file(name.c_str())) return found;
  for (const char* extension : extensions)
    if (const char* found = find_program_file((name + extension).c_str())) return found;
  return {};
}
