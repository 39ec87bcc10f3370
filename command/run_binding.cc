#include "command/command_loop.h"

int run_binding(const KeyBinding& binding, int f, int16_t n) {
  switch (binding.kind) {
    case BIND_COMMAND:
      return binding.command(f, n);
    case BIND_MACRO:
      // Running a macro buffer needs the macro language, which is not part
      // of this build yet: the binding fails.
      return n <= 0 ? TRUE : FALSE;
    case BIND_NONE:
      break;
  }
  return TRUE;
}
