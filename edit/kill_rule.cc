/*
 * Starts a fresh kill or extends one, judged by command flags.
 */
#include "edit/kill_rule.h"

#include "command/command_loop.h"
#include "core/editor.h"

void begin_kill() {
  if (!(ed->last_command_flags & CF_KILL)) kill_clear();
  ed->this_command_flags |= CF_KILL;
}
