#include "command/startup_search.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "command/macro_hooks.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "file/file_io.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/file_trust.h"
#include "machine/runtime/host_command.h"
#include "machine/runtime/program_directory.h"

namespace {

bool opens_for_reading(const char* name) { return file_exists(name) == TRUE; }

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Rooted names do not change with the current directory ("C:" alone, or
// "C:name", still does).
bool is_absolute(std::string_view directory) {
  if (!directory.empty() && is_separator(directory[0])) return true;
  return directory.size() >= 3 && std::isalpha(static_cast<unsigned char>(directory[0])) &&
         directory[1] == ':' && is_separator(directory[2]);
}

// A found file the trusted search may not run: said on the message line,
// and kept so that start-up can show it again after its redraw.
bool trusted_or_reported(const char* name) {
  const char* reason = nullptr;
  switch (runtime::file_trust(name)) {
    case runtime::FileTrust::TRUSTED:
      return true;
    case runtime::FileTrust::FOREIGN_OWNER:
      reason = "owned by another user";
      break;
    case runtime::FileTrust::SHARED_WRITE:
      reason = "group or others can write it";
      break;
    case runtime::FileTrust::MISSING:
      return false;
  }
  ed->startup_skip_message = std::string("[Not run, ") + reason + ": " + name + "]";
  ml_write("%s", ed->startup_skip_message.c_str());
  return false;
}

struct Search {
  StartupSearch kind;
  bool (*found)(const char* name);  // what makes a candidate the result

  // Joins the directory and the rest into the search's buffer and tries to
  // open the result. A candidate too long for the buffer is skipped, never
  // cut: a cut name could open some other file.
  bool try_candidate(std::string_view directory, std::initializer_list<std::string_view> rest) const {
    if (kind == StartupSearch::TRUSTED_ONLY && !is_absolute(directory)) return false;
    size_t total = directory.size();
    for (std::string_view part : rest) total += part.size();
    if (total > STARTUP_NAME_SIZE - 1) return false;
    char* out = ed->startup_file_name;
    std::memcpy(out, directory.data(), directory.size());
    out += directory.size();
    for (std::string_view part : rest) {
      std::memcpy(out, part.data(), part.size());
      out += part.size();
    }
    *out = '\0';
    if (!found(ed->startup_file_name)) return false;
    return kind == StartupSearch::AS_NAMED || trusted_or_reported(ed->startup_file_name);
  }

  // A PATH element gets a separator unless it ends with one.
  bool try_directory(std::string_view directory, const char* name,
                     std::string_view separator = "\\") const {
    bool has_separator = !directory.empty() && is_separator(directory.back());
    return try_candidate(directory, {has_separator ? "" : separator, name});
  }

  bool try_path_elements(const char* path, const char* name) const {
    std::string_view rest = path;
    for (;;) {
      size_t end = rest.find(';');
      if (try_directory(rest.substr(0, end), name)) return true;
      if (end == std::string_view::npos) return false;
      rest.remove_prefix(end + 1);
    }
  }

  const char* places(const char* name, bool use_home) const;
};

const char* Search::places(const char* name, bool use_home) const {
  // The whole name stands as the directory part: a relative one is no
  // candidate for a trusted search either.
  if (std::strpbrk(name, ":\\/")) return try_candidate(name, {}) ? ed->startup_file_name : nullptr;
  // The separator is always added after HOME, even after one it ends with.
  const char* home = use_home ? runtime::get_env("HOME") : nullptr;
  if (home && try_candidate(home, {"\\", name})) return ed->startup_file_name;
  const char* path = runtime::get_env("PATH");
  if (path && try_path_elements(path, name)) return ed->startup_file_name;
  const char* program = runtime::program_directory();
  // The system names the program's directory in its own form, so it is
  // joined the same way.
  if (program && try_directory(program, name, "/")) return ed->startup_file_name;
  for (const char* const* directory = startup_directories(); *directory; ++directory)
    if (try_candidate(*directory, {name})) return ed->startup_file_name;
  return nullptr;
}

}  // namespace

const char* find_startup_file(const char* name, bool use_home, StartupSearch kind) {
  return Search{kind, opens_for_reading}.places(name, use_home);
}

const char* find_program_file(const char* name) {
  return Search{StartupSearch::AS_NAMED, runtime::is_program_file}.places(name, false);
}

int run_startup_file(const char* name, StartupSearch search) {
  std::string wanted = name[0] == '\0' ? "qw.rc" : name;
  if (name[0] != '\0' && !std::strchr(name, '.')) wanted += ".cmd";
  const char* found = find_startup_file(wanted.c_str(), true, search);
  if (!found) return TRUE;
  // The file may search for others while it runs.
  std::string file_name = found;
  return macro_run_file(file_name.c_str());
}
