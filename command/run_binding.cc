#include "command/command_loop.h"
#include "command/macro_hooks.h"

int run_binding(const KeyBinding& binding, int f, int16_t n) {
  switch (binding.kind) {
    case BIND_COMMAND:
      return binding.command(f, n);
    case BIND_MACRO: {
      // Taken once: the macro may rebind the very key that started it.
      Buffer* bp = binding.macro_buffer;
      for (int i = 0; i < n; ++i) {
        int status = macro_run_buffer(bp);
        if (status != TRUE) return status;
      }
      return TRUE;
    }
    case BIND_NONE:
      break;
  }
  return TRUE;
}
