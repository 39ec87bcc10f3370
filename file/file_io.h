#pragma once
// The only place the editor reads or writes a file's text: one file at a
// time, line by line, in the DOS text format. Reading: Ctrl-Z ends the file,
// a line ends at a line feed, carriage returns at the end of a line are
// dropped, a last line without a line end counts like any other; how the
// first line ended is noted. Writing: each line feed goes out as CR LF, or
// as a bare line feed for a buffer read from a file that used them, unless
// $lterm is set, whose bytes then end each line exactly. In CRYPT mode the
// text passes through the cipher.
#include <cstdint>

// How the first line of the file read ended (ed->first_line_end).
enum class LineEnd : uint8_t {
  NONE,     // no line feed in the file
  CR_LF,    // the first line feed came after a carriage return
  BARE_LF,  // the first line feed stood alone
};

enum FileStatus {
  FIO_OK = 0,
  FIO_NOT_FOUND = 1,
  FIO_EOF = 2,
  FIO_ERROR = 3,
  FIO_NO_MEMORY = 4,
  FIO_DELETE_FAILED = 6,
  FIO_LINE_TOO_LONG = 7,  // a line longer than a line can hold ends the read
};

// FIO_NOT_FOUND, without a message, when the file cannot be opened; the
// reason is kept in ed->open_error for the caller's message.
int file_open_read(const char* name);
// Mode "w" or "a"; "Cannot open file for writing: <reason>" on failure.
int file_open_write(const char* name, const char* mode);
// Opens a file that must not exist yet, with the permission bits and owner
// of the existing file `like`, or with `mode` when there is none (the safe
// save's temporary, the emergency copies). FIO_NOT_FOUND when the name is
// taken, FIO_ERROR when the file cannot be made; no message, since the
// caller may try elsewhere.
int file_open_new(const char* name, const char* like, unsigned mode);
int file_close();
int file_put_line(const uint8_t* text, int length);
// The next line, as ed->file_line and ed->file_line_length.
int file_get_line();
// TRUE when the file can be opened for reading.
int file_exists(const char* name);
// Every failure is told in its fixed words and the system's reason for
// `error` (an errno value): "Cannot open file for writing: Permission
// denied", "Error closing file: No space left on device". FIO_ERROR.
int file_failure(const char* what, int error);
