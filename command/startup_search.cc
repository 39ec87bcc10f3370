#include "command/startup_search.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "command/macro_hooks.h"
#include "core/editor.h"
#include "file/file_io.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/host_command.h"

namespace {

// What makes a candidate the result.
using CandidateTest = bool (*)(const char* name);

bool opens_for_reading(const char* name) { return file_exists(name) == TRUE; }

// Joins the parts into the search's buffer and tests the result.
// A candidate too long for the buffer is skipped, never cut: a cut name
// could open some other file.
bool try_candidate(CandidateTest accept, std::initializer_list<std::string_view> parts) {
  size_t total = 0;
  for (std::string_view part : parts) total += part.size();
  if (total > STARTUP_NAME_SIZE - 1) return false;
  char* out = ed->startup_file_name;
  for (std::string_view part : parts) {
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  *out = '\0';
  return accept(ed->startup_file_name);
}

bool try_path_elements(CandidateTest accept, const char* path, const char* name) {
  std::string_view rest = path;
  for (;;) {
    size_t end = rest.find(';');
    std::string_view element = rest.substr(0, end);
    bool has_separator = !element.empty() && (element.back() == '\\' || element.back() == '/');
    if (try_candidate(accept, {element, has_separator ? "" : "\\", name})) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

const char* search_places(const char* name, bool use_home, CandidateTest accept) {
  if (std::strpbrk(name, ":\\/"))
    return try_candidate(accept, {name}) ? ed->startup_file_name : nullptr;
  const char* home = use_home ? runtime::get_env("HOME") : nullptr;
  if (home && try_candidate(accept, {home, "\\", name})) return ed->startup_file_name;
  const char* path = runtime::get_env("PATH");
  if (path && try_path_elements(accept, path, name)) return ed->startup_file_name;
  for (const char* const* directory = startup_directories(); *directory; ++directory)
    if (try_candidate(accept, {*directory, name})) return ed->startup_file_name;
  return nullptr;
}

}  // namespace

const char* find_startup_file(const char* name, bool use_home) {
  return search_places(name, use_home, opens_for_reading);
}

const char* find_program_file(const char* name) {
  return search_places(name, false, runtime::is_program_file);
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
