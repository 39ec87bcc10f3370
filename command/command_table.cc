#include "command/command_table.h"

#include <cstring>
#include <string_view>

#include "command/binding_commands.h"
#include "command/keyboard_macro.h"
#include "command/loop_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/replace_commands.h"

namespace {

// Keep the rows in ascending byte order of the names (checked below); a
// command joins the table once its function exists.
constexpr CommandEntry command_table[] = {
    {"abort-command", abort_command},
    {"begin-macro", begin_macro},
    {"bind-to-key", bind_to_key},
    {"ctlx-prefix", ctlx_prefix},
    {"describe-key", describe_key},
    {"end-macro", end_macro},
    {"execute-macro", execute_macro},
    {"exit-quenwick", exit_quenwick},
    {"hunt-backward", hunt_backward},
    {"hunt-forward", hunt_forward},
    {"incremental-search", incremental_search},
    {"macro-to-key", macro_to_key},
    {"meta-prefix", meta_prefix},
    {"nop", nop},
    {"query-replace-string", query_replace_string},
    {"replace-string", replace_string},
    {"reverse-incremental-search", reverse_incremental_search},
    {"search-forward", search_forward},
    {"search-reverse", search_reverse},
    {"unbind-key", unbind_key},
    {"universal-argument", universal_argument},
};

constexpr bool names_strictly_ascending() {
  for (size_t i = 1; i < std::size(command_table); ++i)
    if (!(std::string_view(command_table[i - 1].name) < std::string_view(command_table[i].name)))
      return false;
  return true;
}
static_assert(names_strictly_ascending(), "command names must be sorted and unique");

}  // namespace

std::span<const CommandEntry> command_entries() { return command_table; }

CommandFunction find_command(const char* name) {
  int low = 0;
  int high = int(std::size(command_table)) - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = strcmp(name, command_table[middle].name);
    if (order == 0) return command_table[middle].function;
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

const char* command_name(CommandFunction command) {
  for (const CommandEntry& entry : command_table)
    if (entry.function == command) return entry.name;
  return nullptr;
}
