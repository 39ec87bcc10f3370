#pragma once
// Helpers the reading and writing commands share.
#include <cstdint>

struct Buffer;

// Names that do not fit a buffer's file name are refused, never cut: a cut
// name would read or write another file. Writes "File name too long".
bool file_name_fits(const char* name);
// "[Read 12 lines]", "[I/O ERROR, Inserted 1 line]", "[STOPPED AT CTRL-Z,
// Read 3 lines]"...; marks the current buffer BF_TRUNCATED when the
// transfer stopped early.
void report_line_count(int status, const char* verb, int32_t count);
// Only a regular file is read: a FIFO would wait for a writer for good, and
// a directory or a device holds no text. Anything else is refused, with a
// message, before any buffer is touched. True when refused.
bool refuse_special_file(const char* name);
// Every line of the current buffer to the open file, counted; the status
// of the first line that fails, else FIO_OK.
int write_buffer_lines(int32_t& count);
// The buffer's stamp from the file open for reading, or from its file as
// it is now, after a write; a buffer whose file is gone has none.
void stamp_from_open_file(Buffer* bp);
void stamp_from_file_name(Buffer* bp);
// The buffer's file is not as the editor last read or wrote it: another
// program changed it. A file that is gone counts as unchanged.
bool changed_on_disk(const Buffer* bp);
// A file that exists but cannot be opened: said so, never taken for a new
// file. True when that was the case.
bool report_unreadable(const char* name);
