#include "file/emergency_copies.h"

#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "file/cipher.h"
#include "file/file_io.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/files.h"
#include "machine/runtime/temp_files.h"

namespace {

constexpr char SUFFIX[] = ".save";
// Names tried in one directory: "x.save", then "x.save.1" up to this.
constexpr int MAX_COPY_NUMBER = 999;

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
// stays in the directory it is meant for whatever the name.
std::string name_of_buffer(const Buffer* bp) {
  std::string name = bp->name;
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':') c = '_';
  return name;
}

std::string last_component(const char* file_name) {
  const char* last = file_name;
  for (const char* p = file_name; *p; ++p)
    if (*p == '/' || *p == '\\' || *p == ':') last = p + 1;
  return last;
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

enum class Outcome { WRITTEN, TAKEN, FAILED };

// The copy is a new file: a name that exists, even as a link planted there,
// is never written through, and the copy has its file's permission bits.
Outcome write_copy_as(Buffer* bp, const std::string& name) {
  if (!start_cipher(bp)) return Outcome::FAILED;
  ed->write_bare_lf = bp->lf_line_ends;
  const char* like = bp->file_name[0] ? bp->file_name : nullptr;
  int status = file_open_new(name.c_str(), like, 0666);
  if (status == FIO_NOT_FOUND) return Outcome::TAKEN;
  if (status != FIO_OK) return Outcome::FAILED;
  status = put_all_lines(bp);
  if (file_close() != FIO_OK) status = FIO_ERROR;
  if (status == FIO_OK) return Outcome::WRITTEN;
  // Half a copy (a full disk) is of no use, and would take the next try's
  // name.
  runtime::delete_file(name.c_str());
  return Outcome::FAILED;
}

// `base` and ".save", or the first of ".save.1", ".save.2"... that is free.
bool write_copy_at(Buffer* bp, const std::string& base) {
  for (int number = 0; number <= MAX_COPY_NUMBER; ++number) {
    std::string name = base + SUFFIX;
    if (number > 0) name += "." + std::to_string(number);
    switch (write_copy_as(bp, name)) {
      case Outcome::WRITTEN: return true;
      case Outcome::TAKEN: continue;
      case Outcome::FAILED: return false;
    }
  }
  return false;
}

// Beside its file (in the current directory for a buffer without one);
// where that fails, in HOME, then in the directory for temporary files.
void write_copy(Buffer* bp) {
  std::string own = bp->file_name[0] ? bp->file_name : name_of_buffer(bp);
  if (write_copy_at(bp, own)) return;
  std::string last = bp->file_name[0] ? last_component(bp->file_name) : own;
  const char* home = runtime::get_env("HOME");
  if (home && *home && write_copy_at(bp, std::string(home) + "/" + last)) return;
  std::string temp;
  if (runtime::temp_directory(temp)) write_copy_at(bp, temp + "/" + last);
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
