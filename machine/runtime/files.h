#pragma once
// File services over POSIX, named in DOS form (see host_paths.h). Text and
// binary mode are the same byte stream on this host, as in any POSIX C
// library: the editor's file layer carries out the DOS line-end rules
// itself. Writes are buffered; reads go straight to the system, since the
// reader keeps its own large buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace runtime {

struct File;
struct FileCloser {
  void operator()(File* f) const;
};
using FileHandle = std::unique_ptr<File, FileCloser>;

// Mode "r", "w" (create or truncate) or "a" (append), each optionally with
// "b". Nothing waits: a FIFO without a writer is no file to read and one
// without a reader none to write. Only a regular file opens for reading, and
// a directory never opens. None on failure, with errno telling why.
FileHandle open_file(const char* name, const char* mode);
// Creates a new file for writing with the permission bits and, where the
// system allows, the owner of the existing file `like`, or with `mode`
// (narrowed by the umask) when `like` is none or names no file. Fails when
// the name exists already (exists is then set), even as a link.
FileHandle create_new_file(const char* name, const char* like, unsigned mode, bool& exists);

// Bytes read (0 at the end), or -1 on a read error.
long read_bytes(File* f, void* buffer, size_t n);
// The size of an open regular file; -1 for anything else.
long long file_size(const File* f);
// Moves the read position of a file opened for reading to offset bytes
// from its start; false when the system refuses.
bool seek_file(File* f, long offset);
// Buffered, except on a device or FIFO; false once the file's error
// indicator is set.
bool write_bytes(File* f, const void* bytes, size_t n);
// Room for n bytes at the end of the write buffer, which the caller fills
// at once: one copy for a whole line. None when the error indicator is set
// or n is larger than the buffer (write_bytes then takes it).
uint8_t* write_space(File* f, size_t n);
bool has_error(const File* f);
// What set the error indicator (an errno value), 0 when it is clear.
int error_number(const File* f);
// Size and modification time (nanoseconds) of the open file, or of the
// file a name leads to; false when there is none.
bool file_stamp(const File* f, int64_t& size, int64_t& mtime);
bool file_stamp(const char* name, int64_t& size, int64_t& mtime);
// Gives the file a name leads to the modification time (nanoseconds) a
// stamp told; false when the system refuses.
bool set_modification_time(const char* name, int64_t mtime);
// Flushes and closes; false when anything failed, errno then telling why
// (the first failure's).
bool close_file(FileHandle f);

enum class FileKind { MISSING, REGULAR, DIRECTORY, OTHER };
// What the name leads to (through links): OTHER is a device, FIFO or socket.
FileKind file_kind(const char* name);
// Whether any directory entry has the name (the file may be unreadable).
bool entry_exists(const char* name);
bool is_directory(const char* name);
// Writable by this process and not marked read-only (no write bit at all);
// when not, errno tells why (EACCES for the missing write bits).
bool is_writable(const char* name);
bool delete_file(const char* name);
// Cuts the file a name leads to back to its first `size` bytes.
bool truncate_file(const char* name, int64_t size);
// The host path of the file a chain of links leads to, into target; false
// when `name` is no link, or one that leads nowhere.
bool follow_links(const char* name, std::string& target);
// The names (hard links) the file has; 0 when there is no such file.
int link_count(const char* name);
// Both names lead to files of the same owner and group.
bool same_owner(const char* a, const char* b);
// Writes the bytes of the file `from` into the open file `to`; false when
// reading or writing fails.
bool copy_into(const char* from, File* to);
// Puts the new file `from`, which lies in the same directory, in the place
// of the existing file `to` (no link), under the spelling `to` is stored
// with, in one rename. False when it fails; both files are then as they
// were.
bool replace_file(const char* from, const char* to);

}  // namespace runtime
