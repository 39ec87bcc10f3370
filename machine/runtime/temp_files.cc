/*
 * Picks the directory for temporary files and makes, closes and deletes files there.
 * TempFile::create builds its name on the path temp_directory gives, and temp_directory_free_bytes
 * measures that same directory's file system.
 */
#include "machine/runtime/temp_files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "machine/runtime/host_paths.h"

namespace runtime {

bool temp_directory(std::string& out) {
  const char* dir = nullptr;
  for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
    const char* value = getenv(name);
    // A variable set to empty text counts as unset, and the search goes on.
    if (value && *value) {
      dir = value;
      break;
    }
  }
  if (!dir) dir = "/tmp";
  if (!host_path(dir, out)) {
    errno = ENOENT;
    return false;
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return true;
}

bool temp_directory_free_bytes(uint64_t& out) {
  std::string dir;
  struct statvfs st;
  if (!temp_directory(dir) || statvfs(dir.c_str(), &st) != 0) return false;
  out = uint64_t(st.f_bavail) * st.f_frsize;
  return true;
}

bool TempFile::create(const char* prefix) {
  remove();
  std::string dir;
  if (!temp_directory(dir)) return false;
  std::string name = (dir == "/" ? "" : dir) + "/" + prefix + "XXXXXX";
  // mkstemp overwrites the X's in place, so it needs a writable, terminated copy.
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  fd_ = mkstemp(buffer.data());
  if (fd_ < 0) return false;
  // Set only on success, so after a failure remove() has nothing to unlink.
  path_ = buffer.data();
  return true;
}

void TempFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void TempFile::remove() {
  close();
  if (!path_.empty()) unlink(path_.c_str());
  path_.clear();
}

}  // namespace runtime
