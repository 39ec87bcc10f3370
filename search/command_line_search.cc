/*
 * Starts a forward hunt without prompting for its pattern.
 */
#include "search/command_line_search.h"

#include "core/editor.h"
#include "core/string_copy.h"
#include "search/hunt_commands.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"

int command_line_search(const char* pattern) {
  copy_bounded(ed->search_pattern, pattern, PATTERN_SIZE - 1);
  // The tables are built from search_pattern, so the copy comes first.
  build_skip_tables();
  clear_magic_pattern();
  return hunt_forward(FALSE, 0);
}
