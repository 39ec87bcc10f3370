#include "machine/runtime/program_directory.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace runtime {

namespace {

// /proc/self/exe names the program itself, wherever it was started from and
// whatever directory the editor has changed to since.
std::string look_up_program_directory() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  std::string name(path, size_t(length));
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

const char* program_directory() {
  static const std::string directory = look_up_program_directory();
  return directory.empty() ? nullptr : directory.c_str();
}

}  // namespace runtime
