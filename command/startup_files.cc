#include "command/startup_files.h"

#include <cstring>
#include <string>
#include <string_view>

#include "command/macro_hooks.h"
#include "core/editor.h"
#include "file/file_io.h"
#include "machine/runtime/environment.h"

namespace {

bool has_directory_part(const char* name) { return std::strpbrk(name, ":\\/") != nullptr; }

bool ends_in_separator(std::string_view s) {
  return !s.empty() && (s.back() == '\\' || s.back() == '/');
}

// Builds directory + separator + name in the search's one buffer and
// tests it; a candidate too long for the buffer is never built.
bool try_candidate(std::string_view directory, std::string_view separator, const char* name) {
  size_t length = directory.size() + separator.size() + std::strlen(name);
  if (length >= size_t(STARTUP_NAME_SIZE)) return false;
  char* out = ed->startup_file_name;
  std::memcpy(out, directory.data(), directory.size());
  std::memcpy(out + directory.size(), separator.data(), separator.size());
  std::strcpy(out + directory.size() + separator.size(), name);
  return file_exists(out) == TRUE;
}

bool try_path(const char* path, const char* name) {
  std::string_view rest(path);
  for (;;) {
    size_t end = rest.find(';');
    std::string_view element = rest.substr(0, end);
    if (try_candidate(element, ends_in_separator(element) ? "" : "\\", name)) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

const char* find_startup_file(const char* name, bool use_home) {
  if (has_directory_part(name)) return file_exists(name) == TRUE ? name : nullptr;
  // The home separator is added even after one HOME already ends with.
  const char* home = use_home ? runtime::get_env("HOME") : nullptr;
  if (home && try_candidate(home, "\\", name)) return ed->startup_file_name;
  const char* path = runtime::get_env("PATH");
  if (path && try_path(path, name)) return ed->startup_file_name;
  for (const char* directory : startup_directories())
    if (try_candidate(directory, "", name)) return ed->startup_file_name;
  return nullptr;
}

int run_startup_file(const char* name) {
  std::string wanted = name[0] == '\0' ? "qw.rc" : name;
  if (name[0] != '\0' && !std::strchr(name, '.')) wanted += ".cmd";
  const char* found = find_startup_file(wanted.c_str(), true);
  if (!found) return TRUE;
  // The file may search for others while it runs.
  std::string file_name = found;
  return macro_run_file(file_name.c_str());
}
