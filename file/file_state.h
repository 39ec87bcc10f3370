#pragma once
// The file subsystem's part of the one editor state object (core/editor.h).
#include <cstdint>
#include <memory>
#include <string>

#include "core/buffer.h"
#include "file/file_io.h"
#include "machine/runtime/clock.h"
#include "machine/runtime/directory.h"
#include "machine/runtime/files.h"

inline constexpr int FILE_CHUNK_SIZE = 1 << 18;

struct FileState {
  // The file I/O layer: one file open at a time.
  runtime::FileHandle open_file;
  int open_error = 0;                // why the last file_open_read failed (errno)
  bool write_text_mode = false;      // line feeds go out as CR LF
  // Set by the file commands before each write, from the buffer written:
  // lines end with a bare line feed instead of CR LF ($lterm overrides).
  bool write_bare_lf = false;
  LineEnd first_line_end = LineEnd::NONE;  // of the file being read
  bool end_of_file_seen = false;     // the last line had no line end and was handed out
  bool cipher_on = false;            // lines pass through the cipher
  // Reading: the file arrives in chunks; a line lying inside one is handed
  // out in place, a line spanning two is gathered in line_buffer.
  std::unique_ptr<uint8_t[]> chunk;  // chunk_size bytes and a terminator
  // Tests shrink it, so that short texts cross chunk boundaries.
  int chunk_size = FILE_CHUNK_SIZE;
  int chunk_next = 0, chunk_end = 0;
  bool chunk_first = true;           // the next chunk is the file's first
  bool chunk_last = false;           // no more chunks: end of file, Ctrl-Z or an error
  bool read_failed = false;
  bool stopped_at_ctrl_z = false;    // a Ctrl-Z ended the read with more bytes after it
  std::unique_ptr<uint8_t[]> line_buffer;
  int line_buffer_used = 0;
  int pending_returns = 0;           // carriage returns held back: they may end the line
  uint8_t* file_line = nullptr;      // the line file_get_line handed out, 0-terminated
  int file_line_length = 0;          // its length (it may hold 0 bytes)
  std::unique_ptr<uint8_t[]> cipher_scratch;  // a line's enciphered copy while writing

  // The cipher, shared by all buffers and seeded for each transfer.
  uint32_t cipher_key = 0;
  uint16_t cipher_salt = 0;

  // The "-k" key in the form a buffer stores it.
  bool command_line_key_given = false;
  char command_line_key[MAX_CRYPT_KEY] = "";

  // Directory listing state and its result text, reused by each call.
  runtime::DirectorySearch listing;
  std::string listed_name;            // the pattern's directory part, then a name
  size_t listed_directory_length = 0;
  char time_text[runtime::CALENDAR_TEXT_SIZE] = "";
};
