#include "file/safe_save.h"

#include <cerrno>
#include <string>

#include "core/editor.h"
#include "display/message_line.h"
#include "file/file_io.h"
#include "file/file_transfer.h"
#include "machine/runtime/files.h"
#include "machine/runtime/temp_files.h"
#include "machine/runtime/temp_names.h"

namespace {

// Names tried for a new file; each is random, so one taken by chance is
// rare, and even a directory filled with planted names is tried long.
constexpr int MAX_NAME_TRIES = 10000;

std::string random_digits() { return std::to_string(runtime::random_number() & 0x7FFFFFFF); }

// The temporary file beside the file: its directory, the first letter of
// its name and a random number, taken only when no file has that name.
// FIO_NOT_FOUND when every name tried was taken.
int open_temporary(const std::string& target, std::string& temp) {
  size_t last = target.find_last_of(":\\/");
  size_t keep = last == std::string::npos ? 0 : last + 1;
  if (keep < target.size()) ++keep;
  int status = FIO_NOT_FOUND;
  for (int tries = 0; tries < MAX_NAME_TRIES && status == FIO_NOT_FOUND; ++tries) {
    temp = target.substr(0, keep) + random_digits();
    status = file_open_new(temp.c_str(), target.c_str(), 0666);
  }
  return status;
}

// A copy of the old text where only this user can read it.
bool keep_old_text(const char* target, std::string& copy) {
  std::string dir;
  if (!runtime::temp_directory(dir)) return false;
  for (int tries = 0; tries < MAX_NAME_TRIES; ++tries) {
    copy = dir + "/qw" + random_digits();
    bool exists = false;
    runtime::FileHandle file = runtime::create_new_file(copy.c_str(), nullptr, 0600, exists);
    if (!file && exists) continue;
    if (!file) return false;
    bool copied = runtime::copy_into(target, file.get());
    if (runtime::close_file(std::move(file)) && copied) return true;
    int why = errno;
    runtime::delete_file(copy.c_str());
    errno = why;
    return false;
  }
  errno = EEXIST;
  return false;
}

// The old text, and its modification time with it: the file is as it was,
// so a later save does not take it for another program's change.
bool restore(const char* target, const std::string& copy, int64_t mtime) {
  runtime::FileHandle file = runtime::open_file(target, "w");
  if (!file) return false;
  bool copied = runtime::copy_into(copy.c_str(), file.get());
  if (!runtime::close_file(std::move(file)) || !copied) return false;
  runtime::set_modification_time(target, mtime);
  return true;
}

int save_in_place(const char* target, int32_t& count) {
  std::string copy;
  int64_t size, mtime;
  if (!runtime::file_stamp(target, size, mtime) || !keep_old_text(target, copy))
    return file_failure("Cannot keep a copy of the old text", errno);
  int status = file_open_write(target, "w");
  if (status == FIO_OK) {
    status = write_buffer_lines(count);
    if (file_close() != FIO_OK) status = FIO_ERROR;
    if (status != FIO_OK && !restore(target, copy, mtime)) {
      // The copy is all that is left of the old text: it stays, and the
      // message says where, after what went wrong.
      std::string failure = ed->last_message;
      ml_write("%s, old text kept in %s", failure.c_str(), copy.c_str());
      return FIO_ERROR;
    }
  }
  runtime::delete_file(copy.c_str());
  return status;
}

}  // namespace

int safe_save(const char* name, int32_t& count, std::string& saved_as) {
  std::string target = name;
  runtime::follow_links(name, target);
  if (runtime::link_count(target.c_str()) > 1) return save_in_place(target.c_str(), count);
  std::string temp;
  int status = open_temporary(target, temp);
  if (status == FIO_NOT_FOUND) return file_failure("Cannot open file for writing", EEXIST);
  if (status != FIO_OK) return save_in_place(target.c_str(), count);
  if (!runtime::same_owner(temp.c_str(), target.c_str())) {
    // A file this user may write but not give away: the new file would
    // take it from its owner, or, in a sticky directory, could not take its
    // place at all.
    file_close();
    runtime::delete_file(temp.c_str());
    return save_in_place(target.c_str(), count);
  }
  status = write_buffer_lines(count);
  if (file_close() != FIO_OK) status = FIO_ERROR;
  if (status != FIO_OK) {
    // The old file is untouched; a partial copy is of no use to anyone.
    runtime::delete_file(temp.c_str());
    return status;
  }
  if (runtime::replace_file(temp.c_str(), target.c_str())) return FIO_OK;
  saved_as = temp;
  return FIO_DELETE_FAILED;
}
