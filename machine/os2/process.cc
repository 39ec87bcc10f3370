/*
 * Runs a host program as a synchronous child and reports its end in OS/2 terms. DosExecPgm unpacks
 * the NUL-separated argument and environment blocks, has the command resolved, and runs it between
 * the console's suspend and resume. Failures to resolve or start go through failed(), which turns
 * the errno value into an OS/2 code.
 */
#include "machine/os2/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "machine/os2/session.h"
#include "machine/runtime/child_process.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/host_command.h"

namespace os2 {
namespace {

USHORT error_for(int error) {
  switch (error) {
    case ENOENT: case ENOTDIR: return ERROR_FILE_NOT_FOUND;
    case ENOEXEC: return ERROR_BAD_FORMAT;
    case E2BIG: return ERROR_BAD_ENVIRONMENT;
    case ENOMEM: case EAGAIN: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_ACCESS_DENIED;
  }
}

// The block is a run of NUL-terminated strings closed by an empty one: "A=1\0B=2\0\0" gives two
// entries. A null block means the current environment, an empty one no entries.
std::vector<std::string> environment_strings(const char* block) {
  if (!block) return runtime::environment_entries();
  std::vector<std::string> entries;
  for (const char* p = block; *p; p += std::strlen(p) + 1) entries.emplace_back(p);
  return entries;
}

// The block holds the program name, a NUL, then the arguments. Even without arguments a second NUL
// must follow the name, because the result points just past the first.
const char* argument_text(const char* arguments) {
  if (!arguments || !*arguments) return "";
  return arguments + std::strlen(arguments) + 1;
}

USHORT end_code(int signal) {
  if (signal == 0) return TC_EXIT;
  if (signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE) return TC_TRAP;
  return TC_KILLPROCESS;
}

USHORT failed(char* fail_name, short fail_length, const char* program, int error) {
  if (fail_name && fail_length > 0) {
    // strncpy adds no NUL when it truncates, hence the explicit one: a length of 5 turns "editor"
    // into "edit".
    std::strncpy(fail_name, program, size_t(fail_length - 1));
    fail_name[fail_length - 1] = '\0';
  }
  return error_for(error);
}

}  // namespace

USHORT DosExecPgm(char* fail_name, short fail_length, USHORT flags, const char* arguments,
                  const char* environment, RESULTCODES* results, const char* program) {
  Session* s = session();
  if (!s || !program || !results) return ERROR_INVALID_PARAMETER;
  if (flags != EXEC_SYNC) return ERROR_INVALID_FUNCTION;
  const std::vector<std::string> env = environment_strings(environment);
  runtime::HostCommand command;
  if (!runtime::host_command(program, argument_text(arguments), env, command))
    return failed(fail_name, fail_length, program, errno);
  s->console->suspend();
  const runtime::ChildResult child = runtime::run_child(command.path, command.argv, env);
  // Resumes before the status is looked at, so a child that failed to start also gets the console
  // back.
  s->console->resume();
  if (child.status < 0) return failed(fail_name, fail_length, program, child.error);
  results->codeTerminate = end_code(child.signal);
  results->codeResult = USHORT(child.status);
  return NO_ERROR;
}

}  // namespace os2
