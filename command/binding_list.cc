/*
 * Fills the "Binding list" buffer with command names and their keys, then a blank line and the
 * macro buffers with theirs, and pops it up in a window. describe_bindings lists everything,
 * apropos only the names that contain the typed text. Both go through build_binding_list, and a
 * failed append anywhere ends the building with FALSE.
 */
#include <cstring>
#include <string>

#include "command/command_table.h"
#include "command/help_commands.h"
#include "command/key_names.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "display/message_line.h"

namespace {

constexpr size_t KEY_COLUMN = 25;
constexpr int APROPOS_REPLY_SIZE = 128;

// The name with its keys in binding-table order: the first key on the
// name's line in the key column (straight after a name that reaches it),
// each further key alone in that column; the name alone when it has none.
template <typename BoundHere>
int add_name_and_keys(Buffer* bp, const char* name, BoundHere bound_here) {
  std::string line = name;
  bool any_key = false;
  char key_name[KEY_NAME_SIZE];
  for (const KeyBinding* entry = ed->binding_table; entry->kind != BIND_NONE; ++entry) {
    if (!bound_here(*entry)) continue;
    // A 9-character name gets 16 spaces, so its key starts at offset 25. For further keys the line
    // was cleared below, so the padding is 25 spaces.
    if (line.size() < KEY_COLUMN) line.resize(KEY_COLUMN, ' ');
    line += key_code_to_name(entry->code, key_name);
    if (buffer_append_line(bp, line.c_str()) != TRUE) return FALSE;
    line.clear();
    any_key = true;
  }
  // Without a key nothing has been appended yet and the line still holds the bare name.
  return any_key ? TRUE : buffer_append_line(bp, line.c_str());
}

bool wanted(const char* name, bool all, const char* pattern) {
  // The match is case-sensitive and may fall anywhere in the name.
  return all || std::strstr(name, pattern) != nullptr;
}

int list_commands_and_macros(Buffer* list, bool all, const char* pattern) {
  for (const CommandEntry& entry : command_entries()) {
    if (!wanted(entry.name, all, pattern)) continue;
    // Keys are matched by function, so two names for one function would both show the same keys.
    auto bound_here = [&entry](const KeyBinding& b) {
      return b.kind == BIND_COMMAND && b.command == entry.function;
    };
    if (add_name_and_keys(list, entry.name, bound_here) != TRUE) return FALSE;
  }
  if (buffer_append_line(list, "") != TRUE) return FALSE;
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next) {
    // Only a leading "[" marks a buffer as a macro here, and the pattern is compared with the name
    // including its brackets.
    if (bp->name[0] != '[' || !wanted(bp->name, all, pattern)) continue;
    auto bound_here = [bp](const KeyBinding& b) {
      return b.kind == BIND_MACRO && b.macro_buffer == bp;
    };
    if (add_name_and_keys(list, bp->name, bound_here) != TRUE) return FALSE;
  }
  return TRUE;
}

}  // namespace

int build_binding_list(bool all, const char* pattern) {
  Buffer* list = buffer_find("Binding list", true, 0);
  if (!list || buffer_clear(list) != TRUE) {
    ml_write("Can not display binding list");
    return FALSE;
  }
  ml_write("[Building binding list]");
  // On failure the window is not popped up, and the buffer keeps the lines added so far.
  if (list_commands_and_macros(list, all, pattern) != TRUE) return FALSE;
  window_popup(list);
  ml_erase();
  return TRUE;
}

int describe_bindings(int, int16_t) { return build_binding_list(true, ""); }

int apropos(int, int16_t) {
  char pattern[APROPOS_REPLY_SIZE];
  int status = read_plain_reply("Apropos string: ", pattern, sizeof pattern);
  if (status != TRUE) return status;
  return build_binding_list(false, pattern);
}
