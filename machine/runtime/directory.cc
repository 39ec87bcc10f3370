/*
 * Translates between DOS-style paths and the host's file system for directory changes and
 * searches. A search reads the whole directory in first, filters names through wildcard_match,
 * sorts them and keeps the result, so next just steps through a snapshot and does not see later
 * changes on disk.
 */
#include "machine/runtime/directory.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "machine/runtime/host_paths.h"

namespace runtime {

bool current_directory(std::string& out) {
  char buffer[4096];
  if (!getcwd(buffer, sizeof buffer)) return false;
  out = "C:";
  for (const char* p = buffer; *p; ++p) out += *p == '/' ? '\\' : *p;
  if (out == "C:") out += '\\';
  return true;
}

bool change_directory(const char* path) {
  std::string host;
  if (!host_path(path, host)) return false;
  // A bare drive ("c:") only selects the drive, whose current directory is
  // the process's.
  if (path[0] && path[1] == ':' && path[2] == '\0') return true;
  return chdir(host.c_str()) == 0;
}

namespace {

bool match_from(const char* p, const char* s) {
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      // Tries the rest of the pattern at each remaining position, including the end of the name,
      // so a star can also match nothing.
      for (const char* rest = s;; ++rest) {
        if (match_from(p + 1, rest)) return true;
        if (!*rest) return false;
      }
    }
    if (!*s) return false;
    if (*p != '?' && tolower(static_cast<unsigned char>(*p)) !=
                         tolower(static_cast<unsigned char>(*s)))
      return false;
  }
  return *s == '\0';
}

}  // namespace

bool wildcard_match(const char* pattern, const char* name) {
  if (match_from(pattern, name)) return true;
  size_t n = strlen(pattern);
  if (n < 2 || strcmp(pattern + n - 2, ".*") != 0 || strchr(name, '.')) return false;
  // For "*.*" and "README" the stem is "*", which matches.
  std::string stem(pattern, n - 2);
  return match_from(stem.c_str(), name);
}

const DirectoryEntry* DirectorySearch::first(const char* pattern) {
  entries_.clear();
  next_ = 0;
  const char* last = pattern;
  for (const char* p = pattern; *p; ++p)
    if (is_separator(*p) || *p == ':') last = p + 1;
  // "C:\TEXT\*.TXT" splits into the directory "C:\TEXT\" and the pattern "*.TXT".
  std::string dir_part(pattern, size_t(last - pattern));
  std::string dir;
  if (!host_path(dir_part, dir)) return nullptr;
  DIR* d = opendir(dir.c_str());
  if (!d) return nullptr;
  while (dirent* e = readdir(d)) {
    if (!wildcard_match(last, e->d_name)) continue;
    std::string path = dir + (dir.back() == '/' ? "" : "/") + e->d_name;
    struct stat st;
    // stat follows links, so a link to a directory counts as one; an entry that cannot be examined
    // is listed as a non-directory.
    bool directory = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    entries_.push_back({e->d_name, directory});
  }
  closedir(d);
  std::sort(entries_.begin(), entries_.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    int c = strcasecmp(a.name.c_str(), b.name.c_str());
    // Names differing only in case fall back to an exact comparison, which keeps their order
    // fixed.
    return c != 0 ? c < 0 : a.name < b.name;
  });
  return next();
}

// The returned pointer refers into entries_, so it is valid only until first is called again or
// the search is destroyed.
const DirectoryEntry* DirectorySearch::next() {
  return next_ < entries_.size() ? &entries_[next_++] : nullptr;
}

}  // namespace runtime
