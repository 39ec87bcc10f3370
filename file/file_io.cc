#include "file/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "core/editor.h"
#include "core/line.h"
#include "core/memory.h"
#include "display/message_line.h"
#include "file/cipher.h"

namespace {

constexpr uint8_t CTRL_Z = 26;
constexpr uint8_t CR = 13;
constexpr uint8_t LF = 10;

void reset_reader() {
  ed->end_of_file_seen = false;
  ed->chunk_next = ed->chunk_end = 0;
  ed->chunk_first = true;
  ed->chunk_last = false;
  ed->read_failed = false;
  ed->stopped_at_ctrl_z = false;
  ed->line_buffer_used = 0;
  ed->pending_returns = 0;
  ed->file_line = nullptr;
  ed->file_line_length = 0;
  ed->first_line_end = LineEnd::NONE;
}

// The first chunk shows how long the file's lines are: the text model is
// told how much memory all of them will take, so it can get it ready while
// the file is read.
void expect_lines_like(const uint8_t* chunk, long got) {
  const long long size = runtime::file_size(ed->open_file.get());
  if (size <= got) return;
  const long lines = long(std::count(chunk, chunk + got, LF));
  model_expect(size_t(double(size) * double(got + lines * long(sizeof(Line))) / double(got)));
}

// A Ctrl-Z that is the file's last byte is the DOS end marker; one with
// bytes after it cuts them off, which the user is told.
bool bytes_follow(const uint8_t* z, long got) {
  if (z + 1 < ed->chunk.get() + got) return true;
  uint8_t next;
  return runtime::read_bytes(ed->open_file.get(), &next, 1) > 0;
}

// The next chunk of the file; false when there is none. A Ctrl-Z ends the
// file: the chunk stops before it and no further chunk is read.
bool next_chunk() {
  if (ed->chunk_last) return false;
  long got = runtime::read_bytes(ed->open_file.get(), ed->chunk.get(), size_t(ed->chunk_size));
  if (got <= 0) {
    ed->chunk_last = true;
    ed->read_failed = got < 0;
    return false;
  }
  if (ed->chunk_first) expect_lines_like(ed->chunk.get(), got);
  ed->chunk_first = false;
  ed->chunk_next = 0;
  ed->chunk_end = int(got);
  if (auto* z = static_cast<uint8_t*>(memchr(ed->chunk.get(), CTRL_Z, size_t(got)))) {
    ed->chunk_end = int(z - ed->chunk.get());
    ed->chunk_last = true;
    ed->stopped_at_ctrl_z = bytes_follow(z, got);
  }
  return ed->chunk_end > 0;
}

int trailing_returns(const uint8_t* text, int length) {
  int n = 0;
  while (n < length && text[length - 1 - n] == CR) ++n;
  return n;
}

// Adds a piece of a line that spans chunks. Carriage returns at the piece's
// end are only counted: they are dropped if the line ends after them.
bool gather(const uint8_t* piece, int length) {
  int returns = trailing_returns(piece, length);
  int body = length - returns;
  if (body > 0) {
    // Returns held back from earlier pieces now prove to lie inside the line, so they count toward
    // the limit: "ab\r" followed by "cd" makes 2 + 1 + 2 = 5 bytes.
    if (ed->line_buffer_used + ed->pending_returns + body > MAX_LINE_LENGTH) return false;
    uint8_t* end = ed->line_buffer.get() + ed->line_buffer_used;
    memset(end, CR, size_t(ed->pending_returns));
    memcpy(end + ed->pending_returns, piece, size_t(body));
    ed->line_buffer_used += ed->pending_returns + body;
    ed->pending_returns = 0;
  }
  ed->pending_returns += returns;
  return true;
}

// The first line feed tells the file's convention. The byte before it is in
// the chunk, or, when the line feed opens a chunk, among the carriage
// returns a gathered line holds back.
void note_line_end(const uint8_t* lf, const uint8_t* start, bool gathering) {
  if (ed->first_line_end != LineEnd::NONE) return;
  bool after_cr = lf > start ? lf[-1] == CR : gathering && ed->pending_returns > 0;
  ed->first_line_end = after_cr ? LineEnd::CR_LF : LineEnd::BARE_LF;
}

int hand_out(uint8_t* text, int length) {
  // In a chunk the 0 replaces the line's own CR or LF, which is already consumed; line_buffer has
  // one byte beyond MAX_LINE_LENGTH for it.
  text[length] = 0;
  if (ed->cipher_on) cipher(text, length);
  ed->file_line = text;
  ed->file_line_length = length;
  return FIO_OK;
}

int hand_out_gathered() {
  int length = ed->line_buffer_used;
  // Returns still pending stood at the line's end and were never copied, so clearing the count
  // drops them.
  ed->line_buffer_used = 0;
  ed->pending_returns = 0;
  return hand_out(ed->line_buffer.get(), length);
}

bool allocate_reader() {
  if (!ed->chunk) ed->chunk.reset(new (std::nothrow) uint8_t[ed->chunk_size + 1]);
  if (!ed->line_buffer) ed->line_buffer.reset(new (std::nothrow) uint8_t[MAX_LINE_LENGTH + 1]);
  return ed->chunk && ed->line_buffer;
}

}  // namespace

int file_open_read(const char* name) {
  ed->open_file = runtime::open_file(name, "r");
  if (!ed->open_file) {
    ed->open_error = errno;
    return FIO_NOT_FOUND;
  }
  reset_reader();
  return FIO_OK;
}

int file_get_line() {
  if (ed->end_of_file_seen) return FIO_EOF;
  if (!allocate_reader()) return FIO_NO_MEMORY;
  bool gathering = false;
  while (ed->chunk_next < ed->chunk_end || next_chunk()) {
    uint8_t* start = ed->chunk.get() + ed->chunk_next;
    int available = ed->chunk_end - ed->chunk_next;
    auto* lf = static_cast<uint8_t*>(memchr(start, LF, size_t(available)));
    if (!lf) {
      ed->chunk_next = ed->chunk_end;
      gathering = true;
      if (!gather(start, available)) return FIO_LINE_TOO_LONG;
      continue;
    }
    note_line_end(lf, start, gathering);
    int length = int(lf - start);
    ed->chunk_next += length + 1;
    if (gathering) {
      if (!gather(start, length)) return FIO_LINE_TOO_LONG;
      return hand_out_gathered();
    }
    length -= trailing_returns(start, length);
    if (length > MAX_LINE_LENGTH) return FIO_LINE_TOO_LONG;
    return hand_out(start, length);
  }
  if (ed->read_failed) return file_failure("File read error", runtime::error_number(ed->open_file.get()));
  if (!gathering) return FIO_EOF;
  ed->end_of_file_seen = true;
  return hand_out_gathered();
}

namespace {

// The line's bytes and its terminator in one copy into the write buffer;
// false once the file's error indicator is set.
bool write_with_terminator(runtime::File* f, const uint8_t* text, size_t length,
                           const char* terminator, size_t ending) {
  if (uint8_t* space = runtime::write_space(f, length + ending)) {
    memcpy(space, text, length);
    memcpy(space + length, terminator, ending);
    return true;
  }
  runtime::write_bytes(f, text, length);
  return runtime::write_bytes(f, terminator, ending);
}

int opened_for_writing(runtime::FileHandle file) {
  ed->open_file = std::move(file);
  if (!ed->open_file) return file_failure("Cannot open file for writing", errno);
  ed->write_text_mode = ed->lterm[0] == '\0' && !ed->write_bare_lf;
  return FIO_OK;
}

}  // namespace

int file_open_write(const char* name, const char* mode) {
  // With $lterm set, "w" becomes "wb"; otherwise the second character is 0 and ends the string.
  char full_mode[3] = {mode[0], ed->lterm[0] ? 'b' : '\0', '\0'};
  return opened_for_writing(runtime::open_file(name, full_mode));
}

int file_open_new(const char* name, const char* like, unsigned mode) {
  bool exists = false;
  runtime::FileHandle file = runtime::create_new_file(name, like, mode, exists);
  if (!file) return exists ? FIO_NOT_FOUND : FIO_ERROR;
  return opened_for_writing(std::move(file));
}

int file_put_line(const uint8_t* text, int length) {
  runtime::File* f = ed->open_file.get();
  if (ed->cipher_on && length > 0) {
    if (!ed->cipher_scratch)
      ed->cipher_scratch.reset(new (std::nothrow) uint8_t[MAX_LINE_LENGTH]);
    if (!ed->cipher_scratch) return file_failure("Write I/O error", ENOMEM);
    memcpy(ed->cipher_scratch.get(), text, size_t(length));
    cipher(ed->cipher_scratch.get(), length);
    text = ed->cipher_scratch.get();
  }
  const char* terminator = ed->lterm[0]         ? ed->lterm
                           : ed->write_text_mode ? "\r\n"
                                                 : "\n";
  size_t ending = strlen(terminator);
  if (ed->write_text_mode) {
    // Text mode: every line feed, also one inside the line, becomes CR LF.
    while (auto* lf = static_cast<const uint8_t*>(memchr(text, LF, size_t(length)))) {
      runtime::write_bytes(f, text, size_t(lf - text));
      runtime::write_bytes(f, "\r\n", 2);
      length -= int(lf + 1 - text);
      text = lf + 1;
    }
  }
  if (!write_with_terminator(f, text, size_t(length), terminator, ending))
    return file_failure("Write I/O error", runtime::error_number(f));
  return FIO_OK;
}

int file_close() {
  ed->line_buffer.reset();
  ed->chunk.reset();
  ed->cipher_scratch.reset();
  ed->file_line = nullptr;
  if (!ed->open_file) return FIO_OK;
  // After a write error the file cannot close cleanly; the message of the
  // error itself stays on the message line.
  bool reported = runtime::has_error(ed->open_file.get());
  if (!runtime::close_file(std::move(ed->open_file))) {
    if (!reported) file_failure("Error closing file", errno);
    return FIO_ERROR;
  }
  return FIO_OK;
}

int file_failure(const char* what, int error) {
  if (error)
    ml_write("%s: %s", what, strerror(error));
  else
    ml_write("%s", what);
  return FIO_ERROR;
}

// Uses a local handle, so a transfer under way in ed->open_file is not disturbed.
int file_exists(const char* name) {
  runtime::FileHandle file = runtime::open_file(name, "r");
  return file ? TRUE : FALSE;
}
