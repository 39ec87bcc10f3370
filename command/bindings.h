#pragma once
// The binding table: lookup, removal, adding, the names bindings point to,
// and the hooks set by name.
#include "command/key_code.h"

// The entry for exactly this key code, or none.
KeyBinding* find_binding(KeyCode code);
// The key an Alt letter or Alt digit with no binding of its own stands for:
// the same key after META (Alt+X runs what M-X runs), as on terminals, where
// Alt and ESC are one habit. Every other key stands for itself.
KeyCode meta_for_unbound_alt(KeyCode code);
// Moves the last used entry into the key's place; FALSE when it has none.
int remove_binding(KeyCode code);
// Makes the key's entry (an existing one, else a new one at the end) run
// the command or the macro buffer. "Binding table FULL!" and FALSE when no
// entry is left.
int set_binding(KeyCode code, CommandFunction command, Buffer* macro_buffer);
// The command's name (its first in the command name table) or the macro
// buffer's name; none when the binding names nothing.
const char* binding_target_name(const KeyBinding* binding);
// Empty name: no hook; a command name: that command; else the macro buffer
// "[name]". "[No such function]" and FALSE when there is none.
int bind_hook_by_name(KeyBinding& hook, const char* name);
// The existing macro buffer "[name]", or none.
Buffer* find_macro_buffer(const char* name);
// The buffer is going away: every key and hook on it becomes unbound.
void unbind_macro_buffer(Buffer* bp);
