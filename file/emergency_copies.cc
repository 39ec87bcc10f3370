#include "file/emergency_copies.h"

#include <cstdio>

#include "core/editor.h"
#include "core/line.h"
#include "file/cipher.h"
#include "file/file_io.h"

namespace {

constexpr char SUFFIX[] = ".save";
constexpr size_t COPY_NAME_SIZE = MAX_FILE_NAME + sizeof SUFFIX;

int put_chain(const Line* lp, const Line* stop) {
  for (; lp != stop; lp = lp->next)
    if (file_put_line(lp->text(), lp->used) != FIO_OK) return FIO_ERROR;
  return FIO_OK;
}

// A narrowed buffer's hidden lines hang outside the ring; the copy holds
// them too, so it is all of the text and not only the part on show.
int put_all_lines(const Buffer* bp) {
  if (bp->narrow_top && put_chain(bp->narrow_top, nullptr) != FIO_OK) return FIO_ERROR;
  if (put_chain(bp->header->next, bp->header) != FIO_OK) return FIO_ERROR;
  return bp->narrow_bottom ? put_chain(bp->narrow_bottom, nullptr) : FIO_OK;
}

// A buffer name is not a path: its separators are replaced, so the copy
// stays in the current directory whatever the name.
void copy_name(const Buffer* bp, char* name) {
  if (bp->file_name[0]) {
    snprintf(name, COPY_NAME_SIZE, "%s%s", bp->file_name, SUFFIX);
    return;
  }
  snprintf(name, COPY_NAME_SIZE, "%s%s", bp->name, SUFFIX);
  for (char* p = name; *p; ++p)
    if (*p == '/' || *p == '\\' || *p == ':') *p = '_';
}

// Without a key there is no way to encipher, and a plain copy of a buffer
// meant to be kept secret is not written.
bool start_cipher(Buffer* bp) {
  ed->cipher_on = false;
  if (!(bp->modes & MD_CRYPT)) return true;
  if (bp->crypt_key[0] == '\0') return false;
  Buffer* current = ed->current_buffer;
  ed->current_buffer = bp;
  const int status = prepare_cipher();
  ed->current_buffer = current;
  return status == TRUE;
}

void write_copy(Buffer* bp) {
  char name[COPY_NAME_SIZE];
  copy_name(bp, name);
  if (!start_cipher(bp)) return;
  ed->write_bare_lf = bp->lf_line_ends;
  if (file_open_write(name, "w") != FIO_OK) return;
  put_all_lines(bp);
  file_close();
}

}  // namespace

void write_emergency_copies() {
  if (!ed) return;
  const bool shown = ed->discmd;
  ed->discmd = false;
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if (!(bp->flags & BF_INVISIBLE) && (bp->flags & BF_CHANGED)) write_copy(bp);
  ed->cipher_on = false;
  ed->discmd = shown;
}
