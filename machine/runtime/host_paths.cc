#include "machine/runtime/host_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>

#include "machine/runtime/environment.h"

namespace runtime {

namespace {

std::string joined(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

bool entry_exists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a dangling symbolic link still counts as an exact match.
  return lstat(path.c_str(), &st) == 0;
}

// The stored spelling of `name` in `dir`, or none when no entry matches
// even ignoring case.
bool stored_spelling(const std::string& dir, std::string_view name, std::string& found) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  while (dirent* e = readdir(d)) {
    std::string_view candidate(e->d_name);
    if (!same_name_ignoring_case(candidate, name)) continue;
    // readdir's order is unspecified, so the scan runs to the end: README beats Readme because 'E'
    // sorts before 'e'.
    if (!any || candidate < found) found = candidate;
    any = true;
  }
  closedir(d);
  return any;
}

// "~" alone, or at the start of "~/..." or "~\...", is the home directory
// (HOME), as everywhere on this system; without HOME it is a name like any
// other. The rest of the name keeps its leading separator, if any.
bool starts_at_home(std::string_view& name, std::string& home) {
  if (name.empty() || name[0] != '~' || (name.size() > 1 && !is_separator(name[1]))) return false;
  const char* value = get_env("HOME");
  if (!value || !*value) return false;
  home = value;
  name.remove_prefix(1);
  return true;
}

// With `search` off, no component's case is resolved: the path as typed.
bool resolve(std::string_view name, std::string& out, bool search) {
  out.clear();
  // The home directory is a host path already: only what follows it is
  // resolved.
  if (!starts_at_home(name, out)) {
    if (name.size() >= 2 && name[1] == ':' && isalpha(static_cast<unsigned char>(name[0]))) {
      if (toupper(static_cast<unsigned char>(name[0])) != 'C') return false;
      name.remove_prefix(2);
    }
    if (!name.empty() && is_separator(name.front())) out = "/";
  }
  // Once a component is missing, nothing below it can exist: the rest is
  // taken as given without looking.
  bool searching = search;
  size_t start = 0;
  while (start < name.size()) {
    size_t end = start;
    while (end < name.size() && !is_separator(name[end])) ++end;
    std::string_view component = name.substr(start, end - start);
    start = end + 1;
    if (component.empty()) continue;
    std::string path = joined(out, component);
    if (searching && component != "." && component != ".." && !entry_exists(path)) {
      std::string spelling;
      if (stored_spelling(out, component, spelling))
        path = joined(out, spelling);
      else
        searching = false;
    }
    out = path;
  }
  if (!name.empty() && is_separator(name.back()) && !out.empty() && out.back() != '/')
    out += '/';
  if (out.empty()) out = ".";
  return true;
}

}  // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool host_path(std::string_view name, std::string& out) { return resolve(name, out, true); }

bool exists_as_typed(std::string_view name) {
  std::string path;
  return resolve(name, path, false) && entry_exists(path);
}

bool distinct_files(std::string_view a, std::string_view b) {
  std::string path_a, path_b;
  return host_path(a, path_a) && host_path(b, path_b) && path_a != path_b &&
         entry_exists(path_a) && entry_exists(path_b);
}

}  // namespace runtime
