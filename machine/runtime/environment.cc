#include "machine/runtime/environment.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

extern char** environ;

namespace runtime {
namespace {

std::map<std::string, std::string>& system_variables() {
  static std::map<std::string, std::string> variables;
  return variables;
}

}  // namespace

const char* get_env(const char* name) {
  const char* value = getenv(name);
  if (!value) {
    auto found = system_variables().find(name);
    return found == system_variables().end() ? nullptr : found->second.c_str();
  }
  if (strcmp(name, "PATH") != 0) return value;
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

void set_system_variable(const char* name, const char* value) {
  if (*value)
    system_variables()[name] = value;
  else
    system_variables().erase(name);
}

std::vector<std::string> environment_entries() {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  for (const auto& [name, value] : system_variables())
    if (!getenv(name.c_str())) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace runtime
