/*
 * Reads a key from the user and then changes or reports what that key runs. The commands leave
 * lookups and edits of the table to find_binding, set_binding and remove_binding.
 * Universal-argument, abort and quote-character also have a key field in ed, which bind_to_key has
 * to keep in step with the table.
 */
#include "command/binding_commands.h"

#include "command/bindings.h"
#include "command/key_names.h"
#include "command/loop_commands.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "command/command_table.h"

namespace {

constexpr int MACRO_NAME_REPLY_SIZE = 30;

// Writes the key's name after the prompt (only while $discmd is on).
void echo_key_name(KeyCode code) {
  char name[KEY_NAME_SIZE];
  echo_if_discmd(key_code_to_name(code, name));
}

// These commands keep their key outside the table, so each has one key.
KeyCode* special_key_of(CommandFunction command) {
  // Commands are told apart by function address, and the returned pointer lets bind_to_key
  // overwrite the key in place.
  if (command == universal_argument) return &ed->universal_argument_key;
  if (command == abort_command) return &ed->abort_key;
  if (command == find_command("quote-character")) return &ed->quote_key;
  return nullptr;
}

void remove_bindings_of(CommandFunction command) {
  KeyBinding* entry = ed->binding_table;
  // If the match is itself the last entry, its removal turns this slot into the end marker and the
  // loop stops.
  while (entry->kind != BIND_NONE) {
    if (entry->kind == BIND_COMMAND && entry->command == command)
      remove_binding(entry->code);  // the last entry moves here: look again
    else
      ++entry;
  }
}

// Prefix and abort keys are bound as they are typed, one key.
bool binds_single_key(CommandFunction command) {
  return command == meta_prefix || command == ctlx_prefix || command == universal_argument ||
         command == abort_command;
}

}  // namespace

int bind_to_key(int, int16_t) {
  CommandFunction command = prompt_command_name(": bind-to-key ");
  if (!command) {
    ml_write("[No such function]");
    return FALSE;
  }
  bool typed = !ed->command_line_mode;
  if (typed) {
    echo_if_discmd(" ");
    ed->term.flush();
  }
  KeyCode code = read_binding_key(binds_single_key(command));
  if (typed) echo_key_name(code);
  if (KeyCode* special = special_key_of(command)) {
    // The old keys go first, so that the command answers only to the new one afterwards.
    remove_bindings_of(command);
    *special = code;
  }
  if (!set_binding(code, command, nullptr)) return FALSE;
  // Changed only once the table has accepted the key.
  if (command == meta_prefix) ed->sterm = code;
  return TRUE;
}

int unbind_key(int, int16_t) {
  ml_write(": unbind-key ");
  KeyCode code = read_binding_key(false);
  echo_key_name(code);
  if (!remove_binding(code)) {
    ml_write("[Key not bound]");
    return FALSE;
  }
  return TRUE;
}

int describe_key(int, int16_t) {
  ml_write(": describe-key ");
  KeyCode code = read_binding_key(false);
  echo_key_name(code);
  echo_if_discmd(" ");
  // Looks the key up as the command loop does: an unbound Alt+X reports what M-X runs, though the
  // name echoed above is still the key typed.
  const char* target = binding_target_name(find_binding(meta_for_unbound_alt(code)));
  echo_if_discmd(target ? target : "Not Bound");
  return TRUE;
}

int macro_to_key(int, int16_t) {
  char name[MACRO_NAME_REPLY_SIZE];
  int status = read_plain_reply(": macro-to-key ", name, sizeof name);
  if (status != TRUE) return status;
  Buffer* bp = find_macro_buffer(name);
  if (!bp) {
    ml_write("Macro not defined");
    return FALSE;
  }
  ml_write(": macro-to-key %s ", name);
  KeyCode code = read_binding_key(false);
  echo_key_name(code);
  // The non-null buffer is what makes set_binding store a macro binding.
  return set_binding(code, nullptr, bp);
}
