#include "machine/runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "machine/runtime/host_paths.h"

namespace runtime {

namespace {

// Large writes cost the system much less per byte than small ones; the
// pages of the buffer a small file never reaches are never touched.
constexpr size_t WRITE_BUFFER_SIZE = 1 << 22;

bool write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t done = write(fd, p, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += done;
    n -= size_t(done);
  }
  return true;
}

}  // namespace

struct File {
  int fd = -1;
  int error = 0;  // errno of the first failure; the error indicator
  // Write buffer; none for reading, nor for a device or FIFO, where each
  // piece goes out at once, as a reader there expects, and a failure shows
  // at the line that met it.
  std::unique_ptr<char[]> out;
  size_t out_used = 0;

  bool flush() {
    if (out_used > 0 && !error && !write_all(fd, out.get(), out_used)) error = errno;
    out_used = 0;
    return !error;
  }
};

void FileCloser::operator()(File* f) const {
  if (f->fd >= 0) close(f->fd);
  delete f;
}

namespace {

FileHandle wrap(int fd, bool writing) {
  if (fd < 0) return nullptr;
  FileHandle f(new (std::nothrow) File);
  if (!f) {
    close(fd);
    errno = ENOMEM;
    return nullptr;
  }
  f->fd = fd;
  struct stat st;
  if (writing && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    f->out.reset(new (std::nothrow) char[WRITE_BUFFER_SIZE]);
    if (!f->out) {
      f.reset();
      errno = ENOMEM;
      return nullptr;
    }
  }
  return f;
}

}  // namespace

FileHandle open_file(const char* name, const char* mode) {
  std::string path;
  if (!host_path(name, path)) {
    errno = ENOENT;
    return nullptr;
  }
  int flags;
  switch (mode[0]) {
    case 'r': flags = O_RDONLY; break;
    case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
  }
  // Without O_NONBLOCK, opening a FIFO waits for its other end for good.
  int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  int refusal = fstat(fd, &st) != 0 ? errno
                : S_ISDIR(st.st_mode) ? EISDIR
                : mode[0] == 'r' && !S_ISREG(st.st_mode) ? EINVAL
                                                         : 0;
  // The transfer itself blocks as usual: a writer waits for a FIFO's reader.
  if (refusal == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refusal = errno;
  if (refusal != 0) {
    close(fd);
    errno = refusal;
    return nullptr;
  }
  return wrap(fd, mode[0] != 'r');
}

FileHandle create_new_file(const char* name, const char* like, unsigned mode, bool& exists) {
  exists = false;
  std::string path, like_path;
  if (!host_path(name, path)) {
    errno = ENOENT;
    return nullptr;
  }
  struct stat model;
  bool modelled = like && host_path(like, like_path) && stat(like_path.c_str(), &model) == 0;
  mode_t permissions = modelled ? model.st_mode & 07777 : mode_t(mode);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
  if (fd < 0) {
    exists = errno == EEXIST;
    return nullptr;
  }
  if (modelled) {
    // The file takes the place of `like`: the same owner where the system
    // lets this process give a file away, and the same bits, which the
    // process umask may have narrowed.
    [[maybe_unused]] bool owned = fchown(fd, model.st_uid, model.st_gid) == 0;
    fchmod(fd, permissions);
  }
  return wrap(fd, true);
}

long long file_size(const File* f) {
  struct stat st;
  return fstat(f->fd, &st) == 0 && S_ISREG(st.st_mode) ? (long long)st.st_size : -1;
}

long read_bytes(File* f, void* buffer, size_t n) {
  for (;;) {
    ssize_t got = read(f->fd, buffer, n);
    if (got >= 0) return long(got);
    if (errno != EINTR) {
      f->error = errno;
      return -1;
    }
  }
}

bool seek_file(File* f, long offset) { return lseek(f->fd, off_t(offset), SEEK_SET) >= 0; }

bool write_bytes(File* f, const void* bytes, size_t n) {
  if (f->error) return false;
  const char* p = static_cast<const char*>(bytes);
  if (!f->out) {
    if (!write_all(f->fd, p, n)) f->error = errno;
    return !f->error;
  }
  if (f->out_used + n > WRITE_BUFFER_SIZE) {
    if (!f->flush()) return false;
    if (n >= WRITE_BUFFER_SIZE) {
      if (!write_all(f->fd, p, n)) f->error = errno;
      return !f->error;
    }
  }
  memcpy(f->out.get() + f->out_used, p, n);
  f->out_used += n;
  return true;
}

uint8_t* write_space(File* f, size_t n) {
  if (f->error || !f->out || n > WRITE_BUFFER_SIZE) return nullptr;
  if (f->out_used + n > WRITE_BUFFER_SIZE && !f->flush()) return nullptr;
  uint8_t* space = reinterpret_cast<uint8_t*>(f->out.get()) + f->out_used;
  f->out_used += n;
  return space;
}

bool has_error(const File* f) { return f->error != 0; }
int error_number(const File* f) { return f->error; }

namespace {

bool stamp_of(const struct stat& st, int64_t& size, int64_t& mtime) {
  size = int64_t(st.st_size);
  mtime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

}  // namespace

bool file_stamp(const File* f, int64_t& size, int64_t& mtime) {
  struct stat st;
  return fstat(f->fd, &st) == 0 && stamp_of(st, size, mtime);
}

bool close_file(FileHandle f) {
  if (f->out) f->flush();
  int fd = f->fd;
  f->fd = -1;
  if (close(fd) != 0 && !f->error) f->error = errno;
  if (f->error == 0) return true;
  errno = f->error;
  return false;
}

namespace {

bool host_stat(const char* name, struct stat& st) {
  std::string path;
  return host_path(name, path) && stat(path.c_str(), &st) == 0;
}

}  // namespace

bool file_stamp(const char* name, int64_t& size, int64_t& mtime) {
  struct stat st;
  return host_stat(name, st) && stamp_of(st, size, mtime);
}

bool set_modification_time(const char* name, int64_t mtime) {
  std::string path;
  if (!host_path(name, path)) return false;
  const timespec times[2] = {{0, UTIME_OMIT}, {time_t(mtime / 1000000000), long(mtime % 1000000000)}};
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

FileKind file_kind(const char* name) {
  struct stat st;
  if (!host_stat(name, st)) return FileKind::MISSING;
  if (S_ISREG(st.st_mode)) return FileKind::REGULAR;
  return S_ISDIR(st.st_mode) ? FileKind::DIRECTORY : FileKind::OTHER;
}

bool entry_exists(const char* name) {
  std::string path;
  struct stat st;
  return host_path(name, path) && lstat(path.c_str(), &st) == 0;
}

bool is_directory(const char* name) {
  struct stat st;
  return host_stat(name, st) && S_ISDIR(st.st_mode);
}

bool is_writable(const char* name) {
  // The permission bits count even for a user whom access() lets write
  // anything: they are what marks a file read-only.
  std::string path;
  struct stat st;
  if (!host_path(name, path)) {
    errno = ENOENT;
    return false;
  }
  if (stat(path.c_str(), &st) != 0) return false;
  if (!(st.st_mode & 0222)) {
    errno = EACCES;
    return false;
  }
  return access(path.c_str(), W_OK) == 0;
}

bool delete_file(const char* name) {
  std::string path;
  return host_path(name, path) && unlink(path.c_str()) == 0;
}

bool truncate_file(const char* name, int64_t size) {
  std::string path;
  return host_path(name, path) && truncate(path.c_str(), off_t(size)) == 0;
}

bool follow_links(const char* name, std::string& target) {
  std::string path;
  struct stat st;
  if (!host_path(name, path) || lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return false;
  target = real;
  free(real);
  return true;
}

int link_count(const char* name) {
  struct stat st;
  return host_stat(name, st) ? int(st.st_nlink) : 0;
}

bool same_owner(const char* a, const char* b) {
  struct stat sa, sb;
  return host_stat(a, sa) && host_stat(b, sb) && sa.st_uid == sb.st_uid && sa.st_gid == sb.st_gid;
}

bool copy_into(const char* from, File* to) {
  FileHandle source = open_file(from, "r");
  if (!source) return false;
  char buffer[1 << 16];
  for (;;) {
    long got = read_bytes(source.get(), buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    if (!write_bytes(to, buffer, size_t(got))) return false;
  }
}

bool replace_file(const char* from, const char* to) {
  std::string from_path, to_path;
  if (!host_path(from, from_path) || !host_path(to, to_path)) return false;
  // One rename replaces the old file at once: there is no moment at which
  // the name holds neither text, even if the system stops in between.
  return rename(from_path.c_str(), to_path.c_str()) == 0;
}

}  // namespace runtime
