#pragma once
// Running another program and waiting for it, with the terminal shared as
// a shell shares it: Ctrl-C reaches the child and is only noted here.
#include <string>
#include <vector>

namespace runtime {

struct ChildResult {
  int status = -1;     // exit status, 128 + the ending signal, or -1 when it did not start
  int error = 0;       // errno when it did not start
  int signal = 0;      // the signal that ended it; 0 when it exited
  bool interrupted = false;  // a Ctrl-C (SIGINT) reached this process while it ran
};

// Starts the program at the host path with the arguments and the
// environment ("NAME=value" entries) and waits for it. The child starts
// with every signal at its default action and none blocked. A child that
// took the terminal for a process group of its own (an interactive shell)
// and did not give it back has it taken back for this process.
ChildResult run_child(const std::string& path, const std::vector<std::string>& argv,
                      const std::vector<std::string>& env);

}  // namespace runtime
