#pragma once
// Temporary files of this process: made with mkstemp, so each has mode 0600
// and a name no one else holds, in the directory named by TMP, else TEMP,
// else the host's TMPDIR, else /tmp; removed when the object goes, on every
// path out of the code that made it.
#include <cstdint>
#include <string>

namespace runtime {

class TempFile {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() { remove(); }

  // A new file whose name starts with the prefix; false (errno set) when
  // none could be made. A file made before is removed first.
  bool create(const char* prefix);
  bool made() const { return !path_.empty(); }
  // Open for reading and writing until close(); -1 after.
  int fd() const { return fd_; }
  // The host path, which is also a valid name in DOS form.
  const std::string& path() const { return path_; }
  void close();
  void remove();

 private:
  int fd_ = -1;
  std::string path_;
};

// The directory temporary files go to, as a host path without a final
// separator; false when TMP or TEMP names an invalid drive.
bool temp_directory(std::string& out);
// The bytes an unprivileged user may still write on the file system of
// that directory; false when it cannot be told.
bool temp_directory_free_bytes(uint64_t& out);

}  // namespace runtime
