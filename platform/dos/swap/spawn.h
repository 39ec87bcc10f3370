#pragma once
// The swap-on-spawn library: runs another program with almost all of this
// program's conventional memory moved out to extended memory or a disk
// file while the child runs, and brought back byte for byte afterwards.
// It finds the program along PATH, runs batch files and shell scripts
// through their interpreters, passes long argument lists to some programs
// through the environment, and writes response files for a fixed set of
// development tools.

// Runs the program searched for by `name` with the arguments (args[0] is
// the name the child sees; the list ends with none) and waits. The result
// is the child's exit code, plus 0x200 when Ctrl-Break was pressed while it
// ran; or -1 with errno: ENOENT (not found), EINVAL (SWAPPING is "none"),
// ENOSPC (no room to swap to), E2BIG (the arguments could not be prepared,
// or the environment did not fit), ENOMEM (the memory chain failed; a
// message on standard error says how) or the error that kept the child
// from starting. errno is 0 after any other result.
int spawn_swapped(const char* name, const char* const* args);
