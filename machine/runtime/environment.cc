#include "machine/runtime/environment.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace runtime {

const char* get_env(const char* name) {
  const char* value = getenv(name);
  if (!value || strcmp(name, "PATH") != 0) return value;
  // Like the C library's own environment storage, the converted copy lives
  // for the process; it is rebuilt only when the host value changes.
  static std::string host_value, dos_value;
  if (host_value != value) {
    host_value = value;
    dos_value = value;
    for (char& c : dos_value)
      if (c == ':') c = ';';
  }
  return dos_value.c_str();
}

const char* temp_directory() {
  for (const char* name : {"TMP", "TEMP"})
    if (const char* value = getenv(name); value && *value) return value;
  return "/tmp";
}

}  // namespace runtime
