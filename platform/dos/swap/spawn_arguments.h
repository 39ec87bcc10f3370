#pragma once
// The preparing layer: what the child gets besides its name, chosen by the
// first argument: the tool handlers of a fixed set of development tools, the
// programs that take all their arguments through the environment, and the
// plain command tail for every other program.
#include <string>
#include <vector>

#include "machine/runtime/temp_files.h"

struct SpawnArguments {
  std::string tail;  // the command tail, at most 126 bytes
  // The child's environment: the program's own without any "_argc=" and
  // "_argvN=" entries, after the entries this spawn adds.
  std::vector<std::string> environment;
  runtime::TempFile response;  // the response file written for a tool, if any
};

// The tail a failed preparation leaves.
inline constexpr const char TAIL_TOO_LONG[] = "<spawn:commandline-too-long>";

// False when the arguments cannot be prepared (a tail over 126 bytes, a
// zip tool without an archive, a response file that cannot be made; the
// last says why on standard error).
bool prepare_arguments(const std::vector<std::string>& args, SpawnArguments& out);

// The names that take all their arguments through the environment, as
// "_argv0=" ... and "_argc=": the list "bash:make".
inline constexpr const char ENVIRONMENT_ARGUMENT_PROGRAMS[] = "bash:make";

// The environment: entries for the arguments when passed, then the extra
// entries, then the program's own but its old argument entries.
std::vector<std::string> build_environment(const std::vector<std::string>* passed,
                                           const std::vector<std::string>& extra);

// Appends the arguments after the first to the tail, one space between two;
// false (the tail then TAIL_TOO_LONG) when they would pass 126 bytes.
bool append_tail(std::string& tail, const std::vector<std::string>& args, size_t first);

// The response-file handlers: link, lib, and the two zip tools.
bool prepare_link(const std::vector<std::string>& args, SpawnArguments& out);
bool prepare_lib(const std::vector<std::string>& args, SpawnArguments& out);
bool prepare_zip(const std::vector<std::string>& args, SpawnArguments& out);
