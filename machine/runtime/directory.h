#pragma once
// The current drive and directory, and directory searches with DOS
// wildcards. Directory names come back in DOS form: "C:" for the host root,
// "\" between components, letters as stored.
#include <string>
#include <vector>

namespace runtime {

bool current_directory(std::string& out);
// Selects the drive of a leading drive letter (only C exists), then changes
// to the directory; false when either fails.
bool change_directory(const char* path);

// "*" matches any run of characters and "?" any one, letters in either
// case; a pattern ending in ".*" also matches a name without a dot, as
// "*.*" matches every name on DOS.
bool wildcard_match(const char* pattern, const char* name);

struct DirectoryEntry {
  std::string name;  // as stored
  bool is_directory = false;
};

// Find first and find next: the entries of one directory whose names match
// the last component of the pattern, in a stable order (by name, ignoring
// case), "." and ".." included when they match.
class DirectorySearch {
 public:
  const DirectoryEntry* first(const char* pattern);
  const DirectoryEntry* next();

 private:
  std::vector<DirectoryEntry> entries_;
  size_t next_ = 0;
};

}  // namespace runtime
