#include "platform/dos/swap/spawn.h"

#include <cerrno>
#include <string>
#include <vector>

#include "machine/runtime/environment.h"
#include "platform/dos/swap/program_search.h"
#include "platform/dos/swap/spawn_arguments.h"
#include "platform/dos/swap/swap_core.h"

int spawn_swapped(const char* name, const char* const* args) {
  std::vector<std::string> argv;
  for (const char* const* arg = args; *arg; ++arg) argv.emplace_back(*arg);
  CoreRequest request;
  if (!find_spawn_program(name, request.program)) {
    errno = ENOENT;
    return -1;
  }
  request.medium = swap_medium(runtime::get_env("SWAPPING"));
  apply_interpreter(request.program, argv);
  // The response file, if one is written, lives as long as `prepared`.
  SpawnArguments prepared;
  if (!prepare_arguments(argv, prepared)) {
    errno = E2BIG;
    return -1;
  }
  request.tail = prepared.tail;
  request.environment = std::move(prepared.environment);
  return run_swapped(request);
}
