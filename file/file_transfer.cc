#include "file/file_transfer.h"

#include <cstring>

#include "core/editor.h"
#include "display/message_line.h"
#include "file/file_io.h"
#include "machine/runtime/files.h"

bool file_name_fits(const char* name) {
  if (strlen(name) < MAX_FILE_NAME) return true;
  ml_write("File name too long");
  return false;
}

void report_line_count(int status, const char* verb, int32_t count) {
  const char* trouble = status == FIO_ERROR ? "I/O ERROR, "
                        : status == FIO_NO_MEMORY ? "OUT OF MEMORY, "
                                                  : "";
  if (*trouble) ed->current_buffer->flags |= BF_TRUNCATED;
  ml_write("[%s%s %D line%s]", trouble, verb, count, count > 1 ? "s" : "");
}

bool refuse_special_file(const char* name) {
  switch (runtime::file_kind(name)) {
    case runtime::FileKind::DIRECTORY:
      ml_write("Cannot read file");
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
  ml_write("Cannot read file");
  return true;
}
