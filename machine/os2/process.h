#pragma once
// DOSCALLS that start another program: DosExecPgm runs it on the host while
// the console is given to it, and waits (the only mode offered).
#include "machine/os2/os2_types.h"

namespace os2 {

// `arguments`: the program's name, a NUL, its argument text, two NULs (or
// none). `environment`: "NAME=value" strings, each ended by a NUL, then one
// more NUL; none inherits the program's own. On failure fail_name holds
// the program's name (cut to fail_length - 1 bytes).
USHORT DosExecPgm(char* fail_name, short fail_length, USHORT flags, const char* arguments,
                  const char* environment, RESULTCODES* results, const char* program);

}  // namespace os2
