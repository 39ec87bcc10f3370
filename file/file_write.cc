#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "file/cipher.h"
#include "file/file_commands.h"
#include "file/file_io.h"
#include "file/file_transfer.h"
#include "machine/runtime/files.h"

namespace {

constexpr int TEMP_NAME_SIZE = MAX_FILE_NAME + 8;

// The generator the macro language's random numbers come from ($seed).
int next_random() {
  ed->seed = int16_t(abs(int16_t(ed->seed * 1721 + 10007)));
  return ed->seed;
}

// The safe save writes beside the file under a name of the file's first
// letter and a random number, then puts it in the file's place.
int open_temporary(const char* file_name, char* temp) {
  const char* last = file_name;
  for (const char* p = file_name; *p; ++p)
    if (*p == ':' || *p == '\\' || *p == '/') last = p + 1;
  size_t keep = size_t(last - file_name) + (*last ? 1 : 0);
  int status = FIO_NOT_FOUND;
  for (int tries = 0; tries < 1000 && status == FIO_NOT_FOUND; ++tries) {
    snprintf(temp, TEMP_NAME_SIZE, "%.*s%d", int(keep), file_name, next_random());
    status = file_open_new(temp, file_name, 0666);
  }
  if (status != FIO_NOT_FOUND) return status;
  ml_write("Cannot open file for writing");
  return FIO_ERROR;
}

int write_lines(int32_t& count) {
  Line* header = ed->current_buffer->header;
  for (Line* lp = header->next; lp != header; lp = lp->next) {
    int status = file_put_line(lp->text(), lp->used);
    if (status != FIO_OK) return status;
    ++count;
  }
  return FIO_OK;
}

// A file the user may not change is refused before anything is written: a
// safe save would otherwise put a new file in its place.
bool refuse_unwritable(const char* name) {
  if (runtime::is_directory(name) ||
      (runtime::entry_exists(name) && !runtime::is_writable(name))) {
    ml_write("Cannot open file for writing");
    return true;
  }
  return false;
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
  char temp[TEMP_NAME_SIZE] = "";
  status = safe ? open_temporary(name, temp) : file_open_write(name, mode);
  if (status != FIO_OK) {
    ed->term.kbd_open();
    return FALSE;
  }
  ml_write("[Writing...]");
  int32_t count = 0;
  status = write_lines(count);
  if (file_close() != FIO_OK) status = FIO_ERROR;
  if (status != FIO_OK) {
    // The old file is untouched; a partial copy is of no use to anyone.
    if (safe) runtime::delete_file(temp);
    ed->term.kbd_open();
    return FALSE;
  }
  // The old file goes only once the new one is whole; should it not take
  // the old name, the message says where the text is.
  if (safe && !runtime::replace_file(temp, name)) status = FIO_DELETE_FAILED;
  if (status == FIO_DELETE_FAILED)
    ml_write("[Wrote %D line%s, saved as %s]", count, count > 1 ? "s" : "", temp);
  else
    ml_write("[Wrote %D line%s]", count, count > 1 ? "s" : "");
  ed->term.kbd_open();
  return status == FIO_OK ? TRUE : FALSE;
}
