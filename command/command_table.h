#pragma once
// The command name table: every command's name, sorted for binary search.
#include <span>

#include "core/status.h"

struct CommandEntry {
  const char* name;
  CommandFunction function;
};

// All entries in ascending byte order of their names.
std::span<const CommandEntry> command_entries();
// Exact, case-sensitive lookup; none when there is no such name.
CommandFunction find_command(const char* name);
// The first name in the table whose function is the command; none if none.
const char* command_name(CommandFunction command);
