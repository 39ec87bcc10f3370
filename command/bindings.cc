/*
 * Maps key codes to commands or macro buffers in one flat table in ed, searched from the start up
 * to the first BIND_NONE entry. Used entries must therefore stay contiguous: remove_binding fills
 * the gap with the last entry, and set_binding adds at the end. The hooks are separate bindings
 * with code 0 outside the table, so code that drops a macro buffer has to visit both.
 */
#include "command/bindings.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "command/command_table.h"
#include "command/default_bindings.h"
#include "command/loop_commands.h"
#include "core/editor.h"
#include "display/message_line.h"

// The default bindings must leave at least one entry unused, because every scan relies on meeting
// BIND_NONE.
CommandState::CommandState() {
  int i = 0;
  for (const DefaultBinding& entry : default_bindings())
    binding_table[i++] = {entry.code, BIND_COMMAND, entry.command, nullptr};
  for (KeyBinding* hook : {&bufhook, &cmdhook, &exbhook, &readhook, &writehook})
    *hook = {0, BIND_COMMAND, nop, nullptr};
  // By name, so word wrap joins when its command does.
  if (CommandFunction wrap = find_command("wrap-word")) wraphook = {0, BIND_COMMAND, wrap, nullptr};
}

namespace {

KeyBinding* end_marker() {
  KeyBinding* entry = ed->binding_table;
  while (entry->kind != BIND_NONE) ++entry;
  return entry;
}

}  // namespace

Buffer* find_macro_buffer(const char* name) {
  char macro_name[MAX_BUFFER_NAME];
  // Both brackets and the terminating null have to fit; a truncated name could match a different
  // buffer.
  if (strlen(name) + 2 >= sizeof macro_name) return nullptr;
  snprintf(macro_name, sizeof macro_name, "[%s]", name);
  return buffer_find(macro_name, false, 0);
}

KeyBinding* find_binding(KeyCode code) {
  for (KeyBinding* entry = ed->binding_table; entry->kind != BIND_NONE; ++entry)
    if (entry->code == code) return entry;
  return nullptr;
}

KeyCode meta_for_unbound_alt(KeyCode code) {
  const int c = code & 0xFF;
  const bool letter_or_digit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  // The whole high byte must equal KF_ALT, so Alt combined with another modifier bit stays as it
  // is, and so does a lower-case letter.
  if ((code & 0xFF00) != KF_ALT || !letter_or_digit || find_binding(code)) return code;
  return KeyCode(KF_META | c);
}

int remove_binding(KeyCode code) {
  KeyBinding* entry = find_binding(code);
  if (!entry) return FALSE;
  // An entry was found, so the table is not empty and there is one before the marker. When that is
  // the entry itself, it is copied onto itself and then cleared.
  KeyBinding* last = end_marker() - 1;
  *entry = *last;
  *last = KeyBinding{};
  return TRUE;
}

int set_binding(KeyCode code, CommandFunction command, Buffer* macro_buffer) {
  KeyBinding* entry = find_binding(code);
  if (!entry) {
    entry = end_marker();
    // The final slot is reserved for the end marker, so the table holds at most BINDING_TABLE_SIZE
    // - 1 keys.
    if (entry == &ed->binding_table[BINDING_TABLE_SIZE - 1]) {
      ml_write("Binding table FULL!");
      return FALSE;
    }
    entry[1] = KeyBinding{};
  }
  *entry = {code, macro_buffer ? BIND_MACRO : BIND_COMMAND, command, macro_buffer};
  return TRUE;
}

const char* binding_target_name(const KeyBinding* binding) {
  if (!binding) return nullptr;
  if (binding->kind == BIND_COMMAND) return command_name(binding->command);
  // The pointer is only compared with the buffers in the list, never followed, so a buffer not
  // listed there yields no name.
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if (bp == binding->macro_buffer) return bp->name;
  return nullptr;
}

int bind_hook_by_name(KeyBinding& hook, const char* name) {
  if (name[0] == '\0') {
    hook = KeyBinding{};
    return TRUE;
  }
  // Commands are tried first, so a macro buffer with the same name as a command cannot be reached
  // here.
  if (CommandFunction command = find_command(name)) {
    hook = {0, BIND_COMMAND, command, nullptr};
    return TRUE;
  }
  if (Buffer* bp = find_macro_buffer(name)) {
    hook = {0, BIND_MACRO, nullptr, bp};
    return TRUE;
  }
  // The hook keeps its previous binding in this case.
  ml_write("[No such function]");
  return FALSE;
}

void unbind_macro_buffer(Buffer* bp) {
  KeyBinding* entry = ed->binding_table;
  while (entry->kind != BIND_NONE) {
    if (entry->kind == BIND_MACRO && entry->macro_buffer == bp)
      remove_binding(entry->code);  // the last entry moves here: look again
    else
      ++entry;
  }
  for (KeyBinding* hook : {&ed->bufhook, &ed->cmdhook, &ed->exbhook, &ed->readhook,
                           &ed->wraphook, &ed->writehook})
    if (hook->kind == BIND_MACRO && hook->macro_buffer == bp) *hook = KeyBinding{};
}
