/*
 * Checks, stamps and reports shared by reading, inserting and saving. A read tests the name's
 * length and kind before it opens the file, and reports its line count after closing it. The size
 * and time stamped on a buffer are later compared with the disk to notice another program's
 * change.
 */
#include "file/file_transfer.h"

#include <cerrno>
#include <cstring>

#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "file/file_io.h"
#include "machine/runtime/files.h"

bool file_name_fits(const char* name) {
  // Strictly less, because the ending zero needs a byte of MAX_FILE_NAME too.
  if (strlen(name) < MAX_FILE_NAME) return true;
  ml_write("File name too long");
  return false;
}

void report_line_count(int status, const char* verb, int32_t count) {
  // A failed status outranks the Ctrl-Z note, so one cause at most is shown.
  const char* trouble = status == FIO_ERROR       ? "I/O ERROR, "
                        : status == FIO_NO_MEMORY ? "OUT OF MEMORY, "
                        : status == FIO_LINE_TOO_LONG ? "LINE TOO LONG, "
                        : ed->stopped_at_ctrl_z   ? "STOPPED AT CTRL-Z, "
                                                  : "";
  if (*trouble) ed->current_buffer->flags |= BF_TRUNCATED;
  ml_write("[%s%s %D line%s]", trouble, verb, count, count > 1 ? "s" : "");
}

int write_buffer_lines(int32_t& count) {
  Line* header = ed->current_buffer->header;
  for (Line* lp = header->next; lp != header; lp = lp->next) {
    int status = file_put_line(lp->text(), lp->used);
    if (status != FIO_OK) return status;
    // Counted only once written: from 0, a failure on the third line leaves 2.
    ++count;
  }
  return FIO_OK;
}

void stamp_from_open_file(Buffer* bp) {
  FileStamp& d = bp->disk;
  // Asked of the open handle, so the stamp stays that of the file being read even if its name
  // passes to another.
  d.known = runtime::file_stamp(ed->open_file.get(), d.size, d.mtime);
}

void stamp_from_file_name(Buffer* bp) {
  FileStamp& d = bp->disk;
  d.known = runtime::file_stamp(bp->file_name, d.size, d.mtime);
}

bool changed_on_disk(const Buffer* bp) {
  int64_t size, mtime;
  if (!bp->disk.known || !runtime::file_stamp(bp->file_name, size, mtime)) return false;
  return size != bp->disk.size || mtime != bp->disk.mtime;
}

bool refuse_special_file(const char* name) {
  switch (runtime::file_kind(name)) {
    case runtime::FileKind::DIRECTORY:
      file_failure("Cannot read file", EISDIR);
      return true;
    case runtime::FileKind::OTHER:
      ml_write("Not a regular file");
      return true;
    default:
      return false;
  }
}

bool report_unreadable(const char* name) {
  if (!runtime::entry_exists(name)) return false;
  // The reason is the last file_open_read's, so this must run before another open.
  file_failure("Cannot read file", ed->open_error);
  return true;
}
