#include <cerrno>
#include <cstring>
#include <string>

#include "command/command_loop.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "file/cipher.h"
#include "file/file_commands.h"
#include "file/file_io.h"
#include "file/file_transfer.h"
#include "file/safe_save.h"
#include "machine/runtime/files.h"

namespace {

// A file the user may not change is refused before anything is written: a
// safe save would otherwise put a new file in its place.
bool refuse_unwritable(const char* name) {
  int why = runtime::is_directory(name) ? EISDIR : 0;
  if (!why && runtime::entry_exists(name) && !runtime::is_writable(name)) why = errno;
  if (why) file_failure("Cannot open file for writing", why);
  return why != 0;
}

int write_directly(const char* name, const char* mode, int32_t& count) {
  const bool created = !runtime::entry_exists(name);
  int64_t old_size = -1, mtime;
  if (mode[0] == 'a' && runtime::file_kind(name) == runtime::FileKind::REGULAR)
    runtime::file_stamp(name, old_size, mtime);
  int status = file_open_write(name, mode);
  if (status != FIO_OK) return status;
  status = write_buffer_lines(count);
  if (file_close() != FIO_OK) status = FIO_ERROR;
  // Part of the text would pass for the whole of it: a file this write made
  // goes, and one it appended to gets back the length it had.
  if (status != FIO_OK && created) runtime::delete_file(name);
  if (status != FIO_OK && old_size >= 0) runtime::truncate_file(name, old_size);
  return status;
}

}  // namespace

int write_buffer_to_file(const char* file_name, const char* mode) {
  if (!file_name_fits(file_name)) return FALSE;
  char name[MAX_FILE_NAME];
  strcpy(name, file_name);
  run_binding(ed->writehook, FALSE, 1);
  if (refuse_unwritable(name)) return FALSE;
  // A device or FIFO is written to, never replaced by a regular file.
  bool safe = ed->ssave && mode[0] == 'w' && runtime::file_kind(name) == runtime::FileKind::REGULAR;
  int status = prepare_cipher();
  if (status != TRUE) return status;
  ed->write_bare_lf = ed->current_buffer->lf_line_ends;
  ed->term.kbd_close();
  ml_write("[Writing...]");
  int32_t count = 0;
  std::string saved_as;
  status = safe ? safe_save(name, count, saved_as) : write_directly(name, mode, count);
  ed->term.kbd_open();
  if (status == FIO_ERROR) return FALSE;
  // Should the new file not take the old one's place, the message says
  // where the text is.
  if (status == FIO_DELETE_FAILED)
    ml_write("[Wrote %D line%s, saved as %s]", count, count > 1 ? "s" : "", saved_as.c_str());
  else
    ml_write("[Wrote %D line%s]", count, count > 1 ? "s" : "");
  return status == FIO_OK ? TRUE : FALSE;
}
